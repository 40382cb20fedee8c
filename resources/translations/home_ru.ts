<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>Япония</translation>
    </message>
    <message id="featuredThai">
        <source>Thai</source>
        <translation>Таиланд</translation>
    </message>
    <message id="featuredAnime">
        <source>Anime</source>
        <translation>Аниме</translation>
    </message>
    <message id="featuredShortDrama">
        <source>Short Dramas</source>
        <translation>Короткие</translation>
    </message>
    <message id="featuredTodayTitle">
        <source>Today's Picks</source>
        <translation>Выбор дня</translation>
    </message>
    <message id="featuredCategoryTitle">
        <source>More to Watch</source>
        <translation>Ещё посмотреть</translation>
    </message>
    <message id="historyViewMore">
        <source>See All</source>
        <translation>Все</translation>
    </message>
    <message id="categoryNoVideosFound">
        <source>No videos found</source>
        <translation>Видео не найдены</translation>
    </message>
    <message id="searchAction">
        <source>Search</source>
        <translation>Найти</translation>
    </message>
    <message id="searchHotSearch">
        <source>Trending Searches</source>
        <translation>Популярные запросы</translation>
    </message>
    <message id="searchHistory">
        <source>Recent Searches</source>
        <translation>Недавние запросы</translation>
    </message>
    <message id="searchNoResults">
        <source>No results found</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message id="searchClearHistory">
        <source>Clear Search History</source>
        <translation>Очистить историю поиска</translation>
    </message>
    <message id="searchClearHistoryConfirm">
        <source>Remove all recent searches?</source>
        <translation>Удалить все недавние запросы?</translation>
    </message>
</context>
</TS>
