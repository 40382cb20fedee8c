<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="featuredTodayRecommend">
        <source>For You</source>
        <translation>Para si</translation>
    </message>
    <message id="featuredKorean">
        <source>Korean</source>
        <translation>Coreanas</translation>
    </message>
    <message id="featuredAmerican">
        <source>American</source>
        <translation>Americanas</translation>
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
        <translation>Séries curtas</translation>
    </message>
    <message id="featuredTodayTitle">
        <source>Today's Picks</source>
        <translation>Escolhas de hoje</translation>
    </message>
    <message id="featuredCategoryTitle">
        <source>More to Watch</source>
        <translation>Mais para ver</translation>
    </message>
    <message id="historyViewMore">
        <source>See All</source>
        <translation>Ver tudo</translation>
    </message>
    <message id="categoryNoVideosFound">
        <source>No videos found</source>
        <translation>Nenhum vídeo encontrado</translation>
    </message>
    <message id="searchAction">
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message id="searchHotSearch">
        <source>Trending Searches</source>
        <translation>Pesquisas populares</translation>
    </message>
    <message id="searchHistory">
        <source>Recent Searches</source>
        <translation>Pesquisas recentes</translation>
    </message>
    <message id="searchNoResults">
        <source>No results found</source>
        <translation>Sem resultados</translation>
    </message>
    <message id="searchClearHistory">
        <source>Clear Search History</source>
        <translation>Limpar histórico de pesquisa</translation>
    </message>
    <message id="searchClearHistoryConfirm">
        <source>Remove all recent searches?</source>
        <translation>Remover todas as pesquisas recentes?</translation>
    </message>
</context>
</TS>
