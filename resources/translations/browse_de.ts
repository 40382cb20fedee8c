<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="categorySort">
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message id="categoryContentTypeFilter">
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message id="categoryContentTypeMovie">
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message id="categoryContentTypeTV">
        <source>TV series</source>
        <translation>Serien</translation>
    </message>
    <message id="categoryContentTypeAnime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="categoryContentTypeShort">
        <source>Short dramas</source>
        <translation>Kurzserien</translation>
    </message>
    <message id="categoryMore">
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message id="categoryClear">
        <source>Clear</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="commonPlay">
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message id="showUnknownTitle">
        <source>Unknown title</source>
        <translation>Unbekannter Titel</translation>
    </message>
</context>
</TS>
