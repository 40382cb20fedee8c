<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name></name>
    <message id="categorySort">
        <source>Sort</source>
        <translation>Сортування</translation>
    </message>
    <message id="categoryContentTypeFilter">
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message id="categoryContentTypeMovie">
        <source>Movies</source>
        <translation>Фільми</translation>
    </message>
    <message id="categoryContentTypeTV">
        <source>TV series</source>
        <translation>Серіали</translation>
    </message>
    <message id="categoryContentTypeAnime">
        <source>Anime</source>
        <translation>Аніме</translation>
    </message>
    <message id="categoryContentTypeShort">
        <source>Short dramas</source>
        <translation>Короткі серіали</translation>
    </message>
    <message id="categoryMore">
        <source>More</source>
        <translation>Ще</translation>
    </message>
    <message id="categoryClear">
        <source>Clear</source>
        <translation>Скинути</translation>
    </message>
    <message id="commonPlay">
        <source>Play</source>
        <translation>Дивитися</translation>
    </message>
    <message id="showUnknownTitle">
        <source>Unknown title</source>
        <translation>Невідома назва</translation>
    </message>
</context>
</TS>
