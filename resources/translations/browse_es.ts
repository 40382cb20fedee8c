<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="categorySort">
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message id="categoryContentTypeFilter">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="categoryContentTypeMovie">
        <source>Movies</source>
        <translation>Películas</translation>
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
        <translation>Series cortas</translation>
    </message>
    <message id="categoryMore">
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message id="categoryClear">
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message id="commonPlay">
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message id="showUnknownTitle">
        <source>Unknown title</source>
        <translation>Título desconocido</translation>
    </message>
</context>
</TS>
