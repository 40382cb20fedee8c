<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name></name>
    <message id="featuredTodayRecommend">
        <source>For You</source>
        <translation>Для вас</translation>
    </message>
    <message id="featuredKorean">
        <source>Korean</source>
        <translation>Корея</translation>
    </message>
    <message id="featuredAmerican">
        <source>American</source>
        <translation>США</translation>
    </message>
    <message id="featuredJapanese">
        <source>Japanese</source>
        <translation>Японія</translation>
    </message>
    <message id="featuredThai">
        <source>Thai</source>
        <translation>Таїланд</translation>
    </message>
    <message id="featuredAnime">
        <source>Anime</source>
        <translation>Аніме</translation>
    </message>
    <message id="featuredShortDrama">
        <source>Short Dramas</source>
        <translation>Короткі</translation>
    </message>
    <message id="featuredTodayTitle">
        <source>Today's Picks</source>
        <translation>Вибір дня</translation>
    </message>
    <message id="featuredCategoryTitle">
        <source>More to Watch</source>
        <translation>Ще подивитися</translation>
    </message>
    <message id="historyViewMore">
        <source>See All</source>
        <translation>Усі</translation>
    </message>
    <message id="categoryNoVideosFound">
        <source>No videos found</source>
        <translation>Відео не знайдено</translation>
    </message>
    <message id="searchAction">
        <source>Search</source>
        <translation>Шукати</translation>
    </message>
    <message id="searchHotSearch">
        <source>Trending Searches</source>
        <translation>Популярні запити</translation>
    </message>
    <message id="searchHistory">
        <source>Recent Searches</source>
        <translation>Нещодавні запити</translation>
    </message>
    <message id="searchNoResults">
        <source>No results found</source>
        <translation>Нічого не знайдено</translation>
    </message>
    <message id="searchClearHistory">
        <source>Clear Search History</source>
        <translation>Очистити історію пошуку</translation>
    </message>
    <message id="searchClearHistoryConfirm">
        <source>Remove all recent searches?</source>
        <translation>Видалити всі нещодавні запити?</translation>
    </message>
</context>
</TS>
