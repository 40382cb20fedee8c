<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="featuredTodayRecommend">
        <source>For You</source>
        <translation>Sana özel</translation>
    </message>
    <message id="featuredKorean">
        <source>Korean</source>
        <translation>Kore</translation>
    </message>
    <message id="featuredAmerican">
        <source>American</source>
        <translation>Amerikan</translation>
    </message>
    <message id="featuredJapanese">
        <source>Japanese</source>
        <translation>Japon</translation>
    </message>
    <message id="featuredThai">
        <source>Thai</source>
        <translation>Tayland</translation>
    </message>
    <message id="featuredAnime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="featuredShortDrama">
        <source>Short Dramas</source>
        <translation>Kısa diziler</translation>
    </message>
    <message id="featuredTodayTitle">
        <source>Today's Picks</source>
        <translation>Günün seçkileri</translation>
    </message>
    <message id="featuredCategoryTitle">
        <source>More to Watch</source>
        <translation>İzlenecek daha fazlası</translation>
    </message>
    <message id="historyViewMore">
        <source>See All</source>
        <translation>Tümünü gör</translation>
    </message>
    <message id="categoryNoVideosFound">
        <source>No videos found</source>
        <translation>Video bulunamadı</translation>
    </message>
    <message id="searchAction">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="searchHotSearch">
        <source>Trending Searches</source>
        <translation>Popüler aramalar</translation>
    </message>
    <message id="searchHistory">
        <source>Recent Searches</source>
        <translation>Son aramalar</translation>
    </message>
    <message id="searchNoResults">
        <source>No results found</source>
        <translation>Sonuç bulunamadı</translation>
    </message>
    <message id="searchClearHistory">
        <source>Clear Search History</source>
        <translation>Arama geçmişini temizle</translation>
    </message>
    <message id="searchClearHistoryConfirm">
        <source>Remove all recent searches?</source>
        <translation>Tüm son aramalar silinsin mi?</translation>
    </message>
</context>
</TS>
