<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="episodesButtonText">
        <source>Episodes</source>
        <translation>الحلقات</translation>
    </message>
    <message id="videoGravityButtonText">
        <source>Picture</source>
        <translation>الصورة</translation>
    </message>
    <message id="playbackSpeedButtonText">
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message id="videoGravityTitle">
        <source>Picture fit</source>
        <translation>ملاءمة الصورة</translation>
    </message>
    <message id="Back 10 seconds">
        <source>Back 10 seconds</source>
        <translation>رجوع 10 ثوانٍ</translation>
    </message>
    <message id="Forward 10 seconds">
        <source>Forward 10 seconds</source>
        <translation>تقديم 10 ثوانٍ</translation>
    </message>
    <message id="Play next episode">
        <source>Play next episode</source>
        <translation>تشغيل الحلقة التالية</translation>
    </message>
    <message id="fullscreenMenuTitle">
        <source>More</source>
        <translation>المزيد</translation>
    </message>
    <message id="fullscreenProgressTitle">
        <source>Playback position</source>
        <translation>موضع التشغيل</translation>
    </message>
    <message id="fullscreenRotateTitle">
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message id="fullscreenPlayPauseTitle">
        <source>Play or pause</source>
        <translation>تشغيل أو إيقاف مؤقت</translation>
    </message>
    <message id="fullscreenLockTitle">
        <source>Lock controls</source>
        <translation>قفل عناصر التحكم</translation>
    </message>
</context>
</TS>
