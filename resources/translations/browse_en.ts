<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="categorySort">
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message id="categoryContentTypeFilter">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="categoryContentTypeMovie">
        <source>Movies</source>
        <translation>Movies</translation>
    </message>
    <message id="categoryContentTypeTV">
        <source>TV series</source>
        <translation>TV series</translation>
    </message>
    <message id="categoryContentTypeAnime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="categoryContentTypeShort">
        <source>Short dramas</source>
        <translation>Short dramas</translation>
    </message>
    <message id="categoryMore">
        <source>More</source>
        <translation>More</translation>
    </message>
    <message id="categoryClear">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="commonPlay">
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message id="showUnknownTitle">
        <source>Unknown title</source>
        <translation>Unknown title</translation>
    </message>
</context>
</TS>
