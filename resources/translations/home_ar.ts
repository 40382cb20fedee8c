<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="featuredTodayRecommend">
        <source>For You</source>
        <translation>لك</translation>
    </message>
    <message id="featuredKorean">
        <source>Korean</source>
        <translation>كوري</translation>
    </message>
    <message id="featuredAmerican">
        <source>American</source>
        <translation>أمريكي</translation>
    </message>
    <message id="featuredJapanese">
        <source>Japanese</source>
        <translation>ياباني</translation>
    </message>
    <message id="featuredThai">
        <source>Thai</source>
        <translation>تايلندي</translation>
    </message>
    <message id="featuredAnime">
        <source>Anime</source>
        <translation>أنمي</translation>
    </message>
    <message id="featuredShortDrama">
        <source>Short Dramas</source>
        <translation>دراما قصيرة</translation>
    </message>
    <message id="featuredTodayTitle">
        <source>Today's Picks</source>
        <translation>اختيارات اليوم</translation>
    </message>
    <message id="featuredCategoryTitle">
        <source>More to Watch</source>
        <translation>المزيد للمشاهدة</translation>
    </message>
    <message id="historyViewMore">
        <source>See All</source>
        <translation>عرض الكل</translation>
    </message>
    <message id="categoryNoVideosFound">
        <source>No videos found</source>
        <translation>لم يُعثر على فيديوهات</translation>
    </message>
    <message id="searchAction">
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message id="searchHotSearch">
        <source>Trending Searches</source>
        <translation>عمليات البحث الرائجة</translation>
    </message>
    <message id="searchHistory">
        <source>Recent Searches</source>
        <translation>عمليات البحث الأخيرة</translation>
    </message>
    <message id="searchNoResults">
        <source>No results found</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message id="searchClearHistory">
        <source>Clear Search History</source>
        <translation>مسح سجل البحث</translation>
    </message>
    <message id="searchClearHistoryConfirm">
        <source>Remove all recent searches?</source>
        <translation>هل تريد إزالة كل عمليات البحث الأخيرة؟</translation>
    </message>
</context>
</TS>
