<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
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
        <translation>Filmes</translation>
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
        <translation>Séries curtas</translation>
    </message>
    <message id="categoryMore">
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message id="categoryClear">
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message id="commonPlay">
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message id="showUnknownTitle">
        <source>Unknown title</source>
        <translation>Título desconhecido</translation>
    </message>
</context>
</TS>
