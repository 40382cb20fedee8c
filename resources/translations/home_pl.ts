<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
    <message id="featuredTodayRecommend">
        <source>For You</source>
        <translation>Dla ciebie</translation>
    </message>
    <message id="featuredKorean">
        <source>Korean</source>
        <translation>Koreańskie</translation>
    </message>
    <message id="featuredAmerican">
        <source>American</source>
        <translation>Amerykańskie</translation>
    </message>
    <message id="featuredJapanese">
        <source>Japanese</source>
        <translation>Japońskie</translation>
    </message>
    <message id="featuredThai">
        <source>Thai</source>
        <translation>Tajskie</translation>
    </message>
    <message id="featuredAnime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="featuredShortDrama">
        <source>Short Dramas</source>
        <translation>Krótkie seriale</translation>
    </message>
    <message id="featuredTodayTitle">
        <source>Today's Picks</source>
        <translation>Wybrane na dziś</translation>
    </message>
    <message id="featuredCategoryTitle">
        <source>More to Watch</source>
        <translation>Więcej do obejrzenia</translation>
    </message>
    <message id="historyViewMore">
        <source>See All</source>
        <translation>Zobacz wszystko</translation>
    </message>
    <message id="categoryNoVideosFound">
        <source>No videos found</source>
        <translation>Nie znaleziono filmów</translation>
    </message>
    <message id="searchAction">
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message id="searchHotSearch">
        <source>Trending Searches</source>
        <translation>Popularne wyszukiwania</translation>
    </message>
    <message id="searchHistory">
        <source>Recent Searches</source>
        <translation>Ostatnie wyszukiwania</translation>
    </message>
    <message id="searchNoResults">
        <source>No results found</source>
        <translation>Brak wyników</translation>
    </message>
    <message id="searchClearHistory">
        <source>Clear Search History</source>
        <translation>Wyczyść historię wyszukiwania</translation>
    </message>
    <message id="searchClearHistoryConfirm">
        <source>Remove all recent searches?</source>
        <translation>Usunąć wszystkie ostatnie wyszukiwania?</translation>
    </message>
</context>
</TS>
