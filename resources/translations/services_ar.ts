<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="notificationContinueWatchingTitle">
        <source>Continue watching</source>
        <translation>تابع المشاهدة</translation>
    </message>
    <message id="notificationContinueWatchingBodySimple">
        <source>Pick up where you left off in %1</source>
        <translation>تابع من حيث توقفت في %1</translation>
    </message>
    <message id="notificationDownloadCompleteTitle">
        <source>Download complete</source>
        <translation>اكتمل التنزيل</translation>
    </message>
    <message id="notificationDownloadCompleteBody">
        <source>%1 %2 is ready to watch offline</source>
        <translation>%1 %2 جاهز للمشاهدة دون اتصال</translation>
    </message>
    <message id="videoDetailEpisodeTitle">
        <source>Episode %1</source>
        <translation>الحلقة %1</translation>
    </message>
    <message id="authNotLoggedIn">
        <source>You are not signed in</source>
        <translation>لم تسجّل الدخول</translation>
    </message>
    <message id="authInvalidResponse">
        <source>The server sent an invalid response</source>
        <translation>أرسل الخادم ردًا غير صالح</translation>
    </message>
    <message id="updateTitle">
        <source>A new version is available</source>
        <translation>يتوفر إصدار جديد</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>التحديث الآن</translation>
    </message>
    <message id="updateOpenFailed">
        <source>The store page could not be opened</source>
        <translation>تعذّر فتح صفحة المتجر</translation>
    </message>
</context>
</TS>
