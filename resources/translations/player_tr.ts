<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="videoFullscreen">
        <source>Fullscreen playback</source>
        <translation>Tam ekran</translation>
    </message>
    <message id="fastForwardLockHint">
        <source>Swipe up to keep 2x speed</source>
        <translation>2x hızı korumak için yukarı kaydırın</translation>
    </message>
    <message id="playbackSpeedSwipeDownToRestore">
        <source>Swipe down to return to 1x</source>
        <translation>1x hıza dönmek için aşağı kaydırın</translation>
    </message>
    <message id="playbackSpeedLocked2x">
        <source>2x speed locked</source>
        <translation>2x hız kilitlendi</translation>
    </message>
    <message id="playbackSpeedRestored1x">
        <source>Back to 1x speed</source>
        <translation>1x hıza dönüldü</translation>
    </message>
    <message id="autoPlayNextTitle">
        <source>The next episode plays next</source>
        <translation>Sıradaki bölüm birazdan başlıyor</translation>
    </message>
    <message id="videoGravityAspect">
        <source>Fit</source>
        <translation>Sığdır</translation>
    </message>
    <message id="videoGravityAspectFill">
        <source>Fill</source>
        <translation>Doldur</translation>
    </message>
    <message id="videoGravityResize">
        <source>Stretch</source>
        <translation>Uzat</translation>
    </message>
    <message id="playerPlaybackPosition">
        <source>Playback position</source>
        <translation>Oynatma konumu</translation>
    </message>
</context>
</TS>
