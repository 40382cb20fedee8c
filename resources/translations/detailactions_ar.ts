<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="subtitleSelectionTitle">
        <source>Subtitles</source>
        <translation>الترجمة</translation>
    </message>
    <message id="playbackSpeedTitle">
        <source>Playback speed</source>
        <translation>سرعة التشغيل</translation>
    </message>
    <message id="pipTitle">
        <source>Picture in picture</source>
        <translation>صورة داخل صورة</translation>
    </message>
    <message id="feedbackTitle">
        <source>Feedback</source>
        <translation>ملاحظات</translation>
    </message>
    <message id="alertInfo">
        <source>Notice</source>
        <translation>تنبيه</translation>
    </message>
    <message id="pipNotSupported">
        <source>Picture in picture is not available right now.</source>
        <translation>ميزة صورة داخل صورة غير متاحة حاليًا.</translation>
    </message>
    <message id="subtitleTrySearchOtherVersions">
        <source>Search other versions</source>
        <translation>البحث عن إصدارات أخرى</translation>
    </message>
    <message id="favoritesAddSuccess">
        <source>Added to favorites</source>
        <translation>أُضيف إلى المفضلة</translation>
    </message>
    <message id="favoritesRemoveSuccess">
        <source>Removed from favorites</source>
        <translation>أُزيل من المفضلة</translation>
    </message>
    <message id="episodeOrderAscending">
        <source>Ascending</source>
        <translation>تصاعدي</translation>
    </message>
    <message id="episodeOrderDescending">
        <source>Descending</source>
        <translation>تنازلي</translation>
    </message>
    <message id="relatedRecommend">
        <source>Recommended for you</source>
        <translation>مقترح لك</translation>
    </message>
    <message id="relatedSeries">
        <source>From the same series</source>
        <translation>من السلسلة نفسها</translation>
    </message>
    <message id="relatedSimilar">
        <source>Similar shows</source>
        <translation>مسلسلات مشابهة</translation>
    </message>
    <message id="relatedI18n">
        <source>Other language versions</source>
        <translation>بلغات أخرى</translation>
    </message>
    <message id="videoDetailDescription">
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message id="videoDetailMenu">
        <source>More</source>
        <translation>المزيد</translation>
    </message>
</context>
</TS>
