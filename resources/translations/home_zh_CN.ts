<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="featuredTodayRecommend">
        <source>For You</source>
        <translation>推荐</translation>
    </message>
    <message id="featuredKorean">
        <source>Korean</source>
        <translation>韩剧</translation>
    </message>
    <message id="featuredAmerican">
        <source>American</source>
        <translation>美剧</translation>
    </message>
    <message id="featuredJapanese">
        <source>Japanese</source>
        <translation>日剧</translation>
    </message>
    <message id="featuredThai">
        <source>Thai</source>
        <translation>泰剧</translation>
    </message>
    <message id="featuredAnime">
        <source>Anime</source>
        <translation>动漫</translation>
    </message>
    <message id="featuredShortDrama">
        <source>Short Dramas</source>
        <translation>短剧</translation>
    </message>
    <message id="featuredTodayTitle">
        <source>Today's Picks</source>
        <translation>今日推荐</translation>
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
        <translation>暂无视频</translation>
    </message>
    <message id="searchAction">
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message id="searchHotSearch">
        <source>Trending Searches</source>
        <translation>热门搜索</translation>
    </message>
    <message id="searchHistory">
        <source>Recent Searches</source>
        <translation>搜索历史</translation>
    </message>
    <message id="searchNoResults">
        <source>No results found</source>
        <translation>没有找到相关结果</translation>
    </message>
    <message id="searchClearHistory">
        <source>Clear Search History</source>
        <translation>清除搜索历史</translation>
    </message>
    <message id="searchClearHistoryConfirm">
        <source>Remove all recent searches?</source>
        <translation>确定要清除全部搜索历史吗？</translation>
    </message>
</context>
</TS>
