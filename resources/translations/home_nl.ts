<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
    <message id="featuredTodayRecommend">
        <source>For You</source>
        <translation>Voor jou</translation>
    </message>
    <message id="featuredKorean">
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message id="featuredAmerican">
        <source>American</source>
        <translation>Amerikaans</translation>
    </message>
    <message id="featuredJapanese">
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message id="featuredThai">
        <source>Thai</source>
        <translation>Thais</translation>
    </message>
    <message id="featuredAnime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="featuredShortDrama">
        <source>Short Dramas</source>
        <translation>Korte series</translation>
    </message>
    <message id="featuredTodayTitle">
        <source>Today's Picks</source>
        <translation>Vandaag gekozen</translation>
    </message>
    <message id="featuredCategoryTitle">
        <source>More to Watch</source>
        <translation>Meer om te kijken</translation>
    </message>
    <message id="historyViewMore">
        <source>See All</source>
        <translation>Alles bekijken</translation>
    </message>
    <message id="categoryNoVideosFound">
        <source>No videos found</source>
        <translation>Geen video's gevonden</translation>
    </message>
    <message id="searchAction">
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message id="searchHotSearch">
        <source>Trending Searches</source>
        <translation>Populaire zoekopdrachten</translation>
    </message>
    <message id="searchHistory">
        <source>Recent Searches</source>
        <translation>Recente zoekopdrachten</translation>
    </message>
    <message id="searchNoResults">
        <source>No results found</source>
        <translation>Geen resultaten</translation>
    </message>
    <message id="searchClearHistory">
        <source>Clear Search History</source>
        <translation>Zoekgeschiedenis wissen</translation>
    </message>
    <message id="searchClearHistoryConfirm">
        <source>Remove all recent searches?</source>
        <translation>Alle recente zoekopdrachten verwijderen?</translation>
    </message>
</context>
</TS>
