<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="featuredTodayRecommend">
        <source>For You</source>
        <translation>Per te</translation>
    </message>
    <message id="featuredKorean">
        <source>Korean</source>
        <translation>Coreane</translation>
    </message>
    <message id="featuredAmerican">
        <source>American</source>
        <translation>Americane</translation>
    </message>
    <message id="featuredJapanese">
        <source>Japanese</source>
        <translation>Giapponesi</translation>
    </message>
    <message id="featuredThai">
        <source>Thai</source>
        <translation>Thailandesi</translation>
    </message>
    <message id="featuredAnime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="featuredShortDrama">
        <source>Short Dramas</source>
        <translation>Mini serie</translation>
    </message>
    <message id="featuredTodayTitle">
        <source>Today's Picks</source>
        <translation>Scelti per oggi</translation>
    </message>
    <message id="featuredCategoryTitle">
        <source>More to Watch</source>
        <translation>Altro da vedere</translation>
    </message>
    <message id="historyViewMore">
        <source>See All</source>
        <translation>Vedi tutto</translation>
    </message>
    <message id="categoryNoVideosFound">
        <source>No videos found</source>
        <translation>Nessun video trovato</translation>
    </message>
    <message id="searchAction">
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message id="searchHotSearch">
        <source>Trending Searches</source>
        <translation>Ricerche di tendenza</translation>
    </message>
    <message id="searchHistory">
        <source>Recent Searches</source>
        <translation>Ricerche recenti</translation>
    </message>
    <message id="searchNoResults">
        <source>No results found</source>
        <translation>Nessun risultato</translation>
    </message>
    <message id="searchClearHistory">
        <source>Clear Search History</source>
        <translation>Cancella cronologia ricerche</translation>
    </message>
    <message id="searchClearHistoryConfirm">
        <source>Remove all recent searches?</source>
        <translation>Rimuovere tutte le ricerche recenti?</translation>
    </message>
</context>
</TS>
