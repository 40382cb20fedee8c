<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message id="featuredTodayRecommend">
        <source>For You</source>
        <translation>推薦</translation>
    </message>
    <message id="featuredKorean">
        <source>Korean</source>
        <translation>韓劇</translation>
    </message>
    <message id="featuredAmerican">
        <source>American</source>
        <translation>美劇</translation>
    </message>
    <message id="featuredJapanese">
        <source>Japanese</source>
        <translation>日劇</translation>
    </message>
    <message id="featuredThai">
        <source>Thai</source>
        <translation>泰劇</translation>
    </message>
    <message id="featuredAnime">
        <source>Anime</source>
        <translation>動漫</translation>
    </message>
    <message id="featuredShortDrama">
        <source>Short Dramas</source>
        <translation>短劇</translation>
    </message>
    <message id="featuredTodayTitle">
        <source>Today's Picks</source>
        <translation>今日推薦</translation>
    </message>
    <message id="featuredCategoryTitle">
        <source>More to Watch</source>
        <translation>更多精彩</translation>
    </message>
    <message id="historyViewMore">
        <source>See All</source>
        <translation>查看全部</translation>
    </message>
    <message id="categoryNoVideosFound">
        <source>No videos found</source>
        <translation>暫無影片</translation>
    </message>
    <message id="searchAction">
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message id="searchHotSearch">
        <source>Trending Searches</source>
        <translation>熱門搜尋</translation>
    </message>
    <message id="searchHistory">
        <source>Recent Searches</source>
        <translation>搜尋紀錄</translation>
    </message>
    <message id="searchNoResults">
        <source>No results found</source>
        <translation>找不到相關結果</translation>
    </message>
    <message id="searchClearHistory">
        <source>Clear Search History</source>
        <translation>清除搜尋紀錄</translation>
    </message>
    <message id="searchClearHistoryConfirm">
        <source>Remove all recent searches?</source>
        <translation>要清除全部搜尋紀錄嗎？</translation>
    </message>
</context>
</TS>
