<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="featuredTodayRecommend">
        <source>For You</source>
        <translation>Para ti</translation>
    </message>
    <message id="featuredKorean">
        <source>Korean</source>
        <translation>Coreanas</translation>
    </message>
    <message id="featuredAmerican">
        <source>American</source>
        <translation>Estadounidenses</translation>
    </message>
    <message id="featuredJapanese">
        <source>Japanese</source>
        <translation>Japonesas</translation>
    </message>
    <message id="featuredThai">
        <source>Thai</source>
        <translation>Tailandesas</translation>
    </message>
    <message id="featuredAnime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="featuredShortDrama">
        <source>Short Dramas</source>
        <translation>Series cortas</translation>
    </message>
    <message id="featuredTodayTitle">
        <source>Today's Picks</source>
        <translation>Selección de hoy</translation>
    </message>
    <message id="featuredCategoryTitle">
        <source>More to Watch</source>
        <translation>Más para ver</translation>
    </message>
    <message id="historyViewMore">
        <source>See All</source>
        <translation>Ver todo</translation>
    </message>
    <message id="categoryNoVideosFound">
        <source>No videos found</source>
        <translation>No se encontraron vídeos</translation>
    </message>
    <message id="searchAction">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="searchHotSearch">
        <source>Trending Searches</source>
        <translation>Búsquedas populares</translation>
    </message>
    <message id="searchHistory">
        <source>Recent Searches</source>
        <translation>Búsquedas recientes</translation>
    </message>
    <message id="searchNoResults">
        <source>No results found</source>
        <translation>Sin resultados</translation>
    </message>
    <message id="searchClearHistory">
        <source>Clear Search History</source>
        <translation>Borrar historial de búsqueda</translation>
    </message>
    <message id="searchClearHistoryConfirm">
        <source>Remove all recent searches?</source>
        <translation>¿Quitar todas las búsquedas recientes?</translation>
    </message>
</context>
</TS>
