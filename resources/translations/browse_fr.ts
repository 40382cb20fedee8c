<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="categorySort">
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message id="categoryContentTypeFilter">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="categoryContentTypeMovie">
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message id="categoryContentTypeTV">
        <source>TV series</source>
        <translation>Séries</translation>
    </message>
    <message id="categoryContentTypeAnime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="categoryContentTypeShort">
        <source>Short dramas</source>
        <translation>Séries courtes</translation>
    </message>
    <message id="categoryMore">
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message id="categoryClear">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="commonPlay">
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message id="showUnknownTitle">
        <source>Unknown title</source>
        <translation>Titre inconnu</translation>
    </message>
</context>
</TS>
