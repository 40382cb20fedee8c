<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name></name>
    <message id="categorySort">
        <source>Sort</source>
        <translation>Isih</translation>
    </message>
    <message id="categoryContentTypeFilter">
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message id="categoryContentTypeMovie">
        <source>Movies</source>
        <translation>Filem</translation>
    </message>
    <message id="categoryContentTypeTV">
        <source>TV series</source>
        <translation>Siri TV</translation>
    </message>
    <message id="categoryContentTypeAnime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="categoryContentTypeShort">
        <source>Short dramas</source>
        <translation>Drama pendek</translation>
    </message>
    <message id="categoryMore">
        <source>More</source>
        <translation>Lagi</translation>
    </message>
    <message id="categoryClear">
        <source>Clear</source>
        <translation>Kosongkan</translation>
    </message>
    <message id="commonPlay">
        <source>Play</source>
        <translation>Main</translation>
    </message>
    <message id="showUnknownTitle">
        <source>Unknown title</source>
        <translation>Tajuk tidak diketahui</translation>
    </message>
</context>
</TS>
