<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="videoDetailTotalEpisodes" numerus="yes">
        <source>%n episodes</source>
        <translation>
            <numerusform>%n حلقة</numerusform>
            <numerusform>%n حلقة</numerusform>
            <numerusform>%n حلقتان</numerusform>
            <numerusform>%n حلقات</numerusform>
            <numerusform>%n حلقة</numerusform>
            <numerusform>%n حلقة</numerusform>
        </translation>
    </message>
    <message id="videoDetailNoDescription">
        <source>No description yet</source>
        <translation>لا يوجد وصف بعد</translation>
    </message>
    <message id="videoDetailMore">
        <source>more</source>
        <translation>المزيد</translation>
    </message>
    <message id="videoDetailEpisodes">
        <source>Episodes</source>
        <translation>الحلقات</translation>
    </message>
    <message id="videoDetailFavorite">
        <source>Favorite</source>
        <translation>المفضلة</translation>
    </message>
    <message id="videoDetailDownload">
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message id="commonLoadingFailed">
        <source>Loading failed</source>
        <translation>فشل التحميل</translation>
    </message>
    <message id="videoDetailCannotGetVideoId">
        <source>This show has no valid id.</source>
        <translation>لا يوجد معرّف صالح لهذا المسلسل.</translation>
    </message>
    <message id="resolutionTitle">
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
    <message id="videoDetailOfflineFallbackToOnlineToast">
        <source>The downloaded copy could not be played; playing online instead</source>
        <translation>تعذّر تشغيل النسخة المنزّلة، جارٍ التشغيل عبر الإنترنت</translation>
    </message>
    <message id="videoDetailResolutionOffline">
        <source>%1 (offline)</source>
        <translation>%1 (بلا اتصال)</translation>
    </message>
    <message id="videoDetailShowInfoUnavailable">
        <source>Could not get the show's information.</source>
        <translation>تعذّر الحصول على معلومات المسلسل.</translation>
    </message>
</context>
</TS>
