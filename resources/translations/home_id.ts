<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name></name>
    <message id="featuredTodayRecommend">
        <source>For You</source>
        <translation>Untukmu</translation>
    </message>
    <message id="featuredKorean">
        <source>Korean</source>
        <translation>Korea</translation>
    </message>
    <message id="featuredAmerican">
        <source>American</source>
        <translation>Amerika</translation>
    </message>
    <message id="featuredJapanese">
        <source>Japanese</source>
        <translation>Jepang</translation>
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
        <translation>Drama pendek</translation>
    </message>
    <message id="featuredTodayTitle">
        <source>Today's Picks</source>
        <translation>Pilihan hari ini</translation>
    </message>
    <message id="featuredCategoryTitle">
        <source>More to Watch</source>
        <translation>Tontonan lainnya</translation>
    </message>
    <message id="historyViewMore">
        <source>See All</source>
        <translation>Lihat semua</translation>
    </message>
    <message id="categoryNoVideosFound">
        <source>No videos found</source>
        <translation>Video tidak ditemukan</translation>
    </message>
    <message id="searchAction">
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message id="searchHotSearch">
        <source>Trending Searches</source>
        <translation>Pencarian populer</translation>
    </message>
    <message id="searchHistory">
        <source>Recent Searches</source>
        <translation>Pencarian terakhir</translation>
    </message>
    <message id="searchNoResults">
        <source>No results found</source>
        <translation>Tidak ada hasil</translation>
    </message>
    <message id="searchClearHistory">
        <source>Clear Search History</source>
        <translation>Hapus riwayat pencarian</translation>
    </message>
    <message id="searchClearHistoryConfirm">
        <source>Remove all recent searches?</source>
        <translation>Hapus semua pencarian terakhir?</translation>
    </message>
</context>
</TS>
