<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="categorySort">
        <source>Sort</source>
        <translation>Sırala</translation>
    </message>
    <message id="categoryContentTypeFilter">
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message id="categoryContentTypeMovie">
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message id="categoryContentTypeTV">
        <source>TV series</source>
        <translation>Diziler</translation>
    </message>
    <message id="categoryContentTypeAnime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="categoryContentTypeShort">
        <source>Short dramas</source>
        <translation>Kısa diziler</translation>
    </message>
    <message id="categoryMore">
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
    <message id="categoryClear">
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message id="commonPlay">
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message id="showUnknownTitle">
        <source>Unknown title</source>
        <translation>Bilinmeyen başlık</translation>
    </message>
</context>
</TS>
