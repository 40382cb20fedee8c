<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message id="videoFullscreen">
        <source>Fullscreen playback</source>
        <translation>全螢幕播放</translation>
    </message>
    <message id="fastForwardLockHint">
        <source>Swipe up to keep 2x speed</source>
        <translation>上滑鎖定 2 倍速</translation>
    </message>
    <message id="playbackSpeedSwipeDownToRestore">
        <source>Swipe down to return to 1x</source>
        <translation>下滑恢復 1 倍速</translation>
    </message>
    <message id="playbackSpeedLocked2x">
        <source>2x speed locked</source>
        <translation>已鎖定 2 倍速</translation>
    </message>
    <message id="playbackSpeedRestored1x">
        <source>Back to 1x speed</source>
        <translation>已恢復 1 倍速</translation>
    </message>
    <message id="autoPlayNextTitle">
        <source>The next episode plays next</source>
        <translation>即將播放下一集</translation>
    </message>
    <message id="videoGravityAspect">
        <source>Fit</source>
        <translation>適應</translation>
    </message>
    <message id="videoGravityAspectFill">
        <source>Fill</source>
        <translation>填滿</translation>
    </message>
    <message id="videoGravityResize">
        <source>Stretch</source>
        <translation>拉伸</translation>
    </message>
    <message id="playerPlaybackPosition">
        <source>Playback position</source>
        <translation>播放進度</translation>
    </message>
</context>
</TS>
