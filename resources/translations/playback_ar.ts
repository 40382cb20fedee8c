<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="networkUnavailable">
        <source>No network connection. Check your connection and try again.</source>
        <translation>لا يوجد اتصال بالشبكة. تحقّق من اتصالك وحاول مرة أخرى.</translation>
    </message>
    <message id="videoDetailCannotGetVideoUrl">
        <source>Couldn't get this episode's video. Please try again.</source>
        <translation>تعذّر الحصول على فيديو هذه الحلقة. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message id="videoDetailCannotGetUrl">
        <source>Couldn't get the playback address. Please try again.</source>
        <translation>تعذّر الحصول على عنوان التشغيل. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message id="videoDetailPlaybackFailed">
        <source>Playback failed</source>
        <translation>فشل التشغيل</translation>
    </message>
    <message id="playbackConnectionFailed">
        <source>The video could not be loaded. Check your connection and try again.</source>
        <translation>تعذّر تحميل الفيديو. تحقّق من اتصالك وحاول مرة أخرى.</translation>
    </message>
    <message id="playbackCannotPlay">
        <source>This video could not be played.</source>
        <translation>لا يمكن تشغيل هذا الفيديو.</translation>
    </message>
</context>
</TS>
