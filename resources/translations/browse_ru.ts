<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="categorySort">
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message id="categoryContentTypeFilter">
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message id="categoryContentTypeMovie">
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message id="categoryContentTypeTV">
        <source>TV series</source>
        <translation>Сериалы</translation>
    </message>
    <message id="categoryContentTypeAnime">
        <source>Anime</source>
        <translation>Аниме</translation>
    </message>
    <message id="categoryContentTypeShort">
        <source>Short dramas</source>
        <translation>Короткие сериалы</translation>
    </message>
    <message id="categoryMore">
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message id="categoryClear">
        <source>Clear</source>
        <translation>Сбросить</translation>
    </message>
    <message id="commonPlay">
        <source>Play</source>
        <translation>Смотреть</translation>
    </message>
    <message id="showUnknownTitle">
        <source>Unknown title</source>
        <translation>Неизвестное название</translation>
    </message>
</context>
</TS>
