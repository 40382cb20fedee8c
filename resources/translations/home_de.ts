<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="featuredTodayRecommend">
        <source>For You</source>
        <translation>Für dich</translation>
    </message>
    <message id="featuredKorean">
        <source>Korean</source>
        <translation>Korea</translation>
    </message>
    <message id="featuredAmerican">
        <source>American</source>
        <translation>USA</translation>
    </message>
    <message id="featuredJapanese">
        <source>Japanese</source>
        <translation>Japan</translation>
    </message>
    <message id="featuredThai">
        <source>Thai</source>
        <translation>Thailand</translation>
    </message>
    <message id="featuredAnime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="featuredShortDrama">
        <source>Short Dramas</source>
        <translation>Kurzserien</translation>
    </message>
    <message id="featuredTodayTitle">
        <source>Today's Picks</source>
        <translation>Heute ausgewählt</translation>
    </message>
    <message id="featuredCategoryTitle">
        <source>More to Watch</source>
        <translation>Mehr zum Anschauen</translation>
    </message>
    <message id="historyViewMore">
        <source>See All</source>
        <translation>Alle ansehen</translation>
    </message>
    <message id="categoryNoVideosFound">
        <source>No videos found</source>
        <translation>Keine Videos gefunden</translation>
    </message>
    <message id="searchAction">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="searchHotSearch">
        <source>Trending Searches</source>
        <translation>Beliebte Suchen</translation>
    </message>
    <message id="searchHistory">
        <source>Recent Searches</source>
        <translation>Letzte Suchen</translation>
    </message>
    <message id="searchNoResults">
        <source>No results found</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message id="searchClearHistory">
        <source>Clear Search History</source>
        <translation>Suchverlauf löschen</translation>
    </message>
    <message id="searchClearHistoryConfirm">
        <source>Remove all recent searches?</source>
        <translation>Alle letzten Suchen entfernen?</translation>
    </message>
</context>
</TS>
