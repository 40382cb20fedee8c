<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="featuredTodayRecommend">
        <source>For You</source>
        <translation>おすすめ</translation>
    </message>
    <message id="featuredKorean">
        <source>Korean</source>
        <translation>韓国</translation>
    </message>
    <message id="featuredAmerican">
        <source>American</source>
        <translation>アメリカ</translation>
    </message>
    <message id="featuredJapanese">
        <source>Japanese</source>
        <translation>日本</translation>
    </message>
    <message id="featuredThai">
        <source>Thai</source>
        <translation>タイ</translation>
    </message>
    <message id="featuredAnime">
        <source>Anime</source>
        <translation>アニメ</translation>
    </message>
    <message id="featuredShortDrama">
        <source>Short Dramas</source>
        <translation>ショートドラマ</translation>
    </message>
    <message id="featuredTodayTitle">
        <source>Today's Picks</source>
        <translation>今日のおすすめ</translation>
    </message>
    <message id="featuredCategoryTitle">
        <source>More to Watch</source>
        <translation>もっと見る</translation>
    </message>
    <message id="historyViewMore">
        <source>See All</source>
        <translation>すべて見る</translation>
    </message>
    <message id="categoryNoVideosFound">
        <source>No videos found</source>
        <translation>動画が見つかりません</translation>
    </message>
    <message id="searchAction">
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message id="searchHotSearch">
        <source>Trending Searches</source>
        <translation>人気の検索</translation>
    </message>
    <message id="searchHistory">
        <source>Recent Searches</source>
        <translation>最近の検索</translation>
    </message>
    <message id="searchNoResults">
        <source>No results found</source>
        <translation>結果が見つかりません</translation>
    </message>
    <message id="searchClearHistory">
        <source>Clear Search History</source>
        <translation>検索履歴を消去</translation>
    </message>
    <message id="searchClearHistoryConfirm">
        <source>Remove all recent searches?</source>
        <translation>最近の検索をすべて削除しますか？</translation>
    </message>
</context>
</TS>
