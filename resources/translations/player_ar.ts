<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="videoFullscreen">
        <source>Fullscreen playback</source>
        <translation>تشغيل بملء الشاشة</translation>
    </message>
    <message id="fastForwardLockHint">
        <source>Swipe up to keep 2x speed</source>
        <translation>اسحب لأعلى لتثبيت السرعة 2x</translation>
    </message>
    <message id="playbackSpeedSwipeDownToRestore">
        <source>Swipe down to return to 1x</source>
        <translation>اسحب لأسفل للعودة إلى 1x</translation>
    </message>
    <message id="playbackSpeedLocked2x">
        <source>2x speed locked</source>
        <translation>تم تثبيت السرعة 2x</translation>
    </message>
    <message id="playbackSpeedRestored1x">
        <source>Back to 1x speed</source>
        <translation>عادت السرعة إلى 1x</translation>
    </message>
    <message id="autoPlayNextTitle">
        <source>The next episode plays next</source>
        <translation>الحلقة التالية ستُعرض بعد قليل</translation>
    </message>
    <message id="videoGravityAspect">
        <source>Fit</source>
        <translation>ملاءمة</translation>
    </message>
    <message id="videoGravityAspectFill">
        <source>Fill</source>
        <translation>ملء</translation>
    </message>
    <message id="videoGravityResize">
        <source>Stretch</source>
        <translation>تمديد</translation>
    </message>
    <message id="playerPlaybackPosition">
        <source>Playback position</source>
        <translation>موضع التشغيل</translation>
    </message>
</context>
</TS>
