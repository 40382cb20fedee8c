<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
    <message id="categorySort">
        <source>Sort</source>
        <translation>Sorteren</translation>
    </message>
    <message id="categoryContentTypeFilter">
        <source>Type</source>
        <translation>Soort</translation>
    </message>
    <message id="categoryContentTypeMovie">
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message id="categoryContentTypeTV">
        <source>TV series</source>
        <translation>Series</translation>
    </message>
    <message id="categoryContentTypeAnime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="categoryContentTypeShort">
        <source>Short dramas</source>
        <translation>Korte series</translation>
    </message>
    <message id="categoryMore">
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message id="categoryClear">
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message id="commonPlay">
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message id="showUnknownTitle">
        <source>Unknown title</source>
        <translation>Onbekende titel</translation>
    </message>
</context>
</TS>
