<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="featuredTodayRecommend">
        <source>For You</source>
        <translation>For You</translation>
    </message>
    <message id="featuredKorean">
        <source>Korean</source>
        <translation>Korean</translation>
    </message>
    <message id="featuredAmerican">
        <source>American</source>
        <translation>American</translation>
    </message>
    <message id="featuredJapanese">
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message id="featuredThai">
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message id="featuredAnime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="featuredShortDrama">
        <source>Short Dramas</source>
        <translation>Short Dramas</translation>
    </message>
    <message id="featuredTodayTitle">
        <source>Today's Picks</source>
        <translation>Today's Picks</translation>
    </message>
    <message id="featuredCategoryTitle">
        <source>More to Watch</source>
        <translation>More to Watch</translation>
    </message>
    <message id="historyViewMore">
        <source>See All</source>
        <translation>See All</translation>
    </message>
    <message id="categoryNoVideosFound">
        <source>No videos found</source>
        <translation>No videos found</translation>
    </message>
    <message id="searchAction">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="searchHotSearch">
        <source>Trending Searches</source>
        <translation>Trending Searches</translation>
    </message>
    <message id="searchHistory">
        <source>Recent Searches</source>
        <translation>Recent Searches</translation>
    </message>
    <message id="searchNoResults">
        <source>No results found</source>
        <translation>No results found</translation>
    </message>
    <message id="searchClearHistory">
        <source>Clear Search History</source>
        <translation>Clear Search History</translation>
    </message>
    <message id="searchClearHistoryConfirm">
        <source>Remove all recent searches?</source>
        <translation>Remove all recent searches?</translation>
    </message>
</context>
</TS>
