<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="categorySort">
        <source>Sort</source>
        <translation>الترتيب</translation>
    </message>
    <message id="categoryContentTypeFilter">
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message id="categoryContentTypeMovie">
        <source>Movies</source>
        <translation>أفلام</translation>
    </message>
    <message id="categoryContentTypeTV">
        <source>TV series</source>
        <translation>مسلسلات</translation>
    </message>
    <message id="categoryContentTypeAnime">
        <source>Anime</source>
        <translation>أنمي</translation>
    </message>
    <message id="categoryContentTypeShort">
        <source>Short dramas</source>
        <translation>دراما قصيرة</translation>
    </message>
    <message id="categoryMore">
        <source>More</source>
        <translation>المزيد</translation>
    </message>
    <message id="categoryClear">
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message id="commonPlay">
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message id="showUnknownTitle">
        <source>Unknown title</source>
        <translation>عنوان غير معروف</translation>
    </message>
</context>
</TS>
