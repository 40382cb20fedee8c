<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
    <message id="categorySort">
        <source>Sort</source>
        <translation>Sortuj</translation>
    </message>
    <message id="categoryContentTypeFilter">
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message id="categoryContentTypeMovie">
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message id="categoryContentTypeTV">
        <source>TV series</source>
        <translation>Seriale</translation>
    </message>
    <message id="categoryContentTypeAnime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="categoryContentTypeShort">
        <source>Short dramas</source>
        <translation>Krótkie seriale</translation>
    </message>
    <message id="categoryMore">
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message id="categoryClear">
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message id="commonPlay">
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message id="showUnknownTitle">
        <source>Unknown title</source>
        <translation>Nieznany tytuł</translation>
    </message>
</context>
</TS>
