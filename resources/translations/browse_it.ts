<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="categorySort">
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message id="categoryContentTypeFilter">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="categoryContentTypeMovie">
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message id="categoryContentTypeTV">
        <source>TV series</source>
        <translation>Serie TV</translation>
    </message>
    <message id="categoryContentTypeAnime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="categoryContentTypeShort">
        <source>Short dramas</source>
        <translation>Mini serie</translation>
    </message>
    <message id="categoryMore">
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message id="categoryClear">
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message id="commonPlay">
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message id="showUnknownTitle">
        <source>Unknown title</source>
        <translation>Titolo sconosciuto</translation>
    </message>
</context>
</TS>
