<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message id="episodesButtonText">
        <source>Episodes</source>
        <translation>選集</translation>
    </message>
    <message id="videoGravityButtonText">
        <source>Picture</source>
        <translation>畫面</translation>
    </message>
    <message id="playbackSpeedButtonText">
        <source>Speed</source>
        <translation>倍速</translation>
    </message>
    <message id="videoGravityTitle">
        <source>Picture fit</source>
        <translation>畫面比例</translation>
    </message>
    <message id="Back 10 seconds">
        <source>Back 10 seconds</source>
        <translation>倒退 10 秒</translation>
    </message>
    <message id="Forward 10 seconds">
        <source>Forward 10 seconds</source>
        <translation>快轉 10 秒</translation>
    </message>
    <message id="Play next episode">
        <source>Play next episode</source>
        <translation>播放下一集</translation>
    </message>
    <message id="fullscreenMenuTitle">
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message id="fullscreenProgressTitle">
        <source>Playback position</source>
        <translation>播放進度</translation>
    </message>
    <message id="fullscreenRotateTitle">
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message id="fullscreenPlayPauseTitle">
        <source>Play or pause</source>
        <translation>播放或暫停</translation>
    </message>
    <message id="fullscreenLockTitle">
        <source>Lock controls</source>
        <translation>鎖定控制</translation>
    </message>
</context>
</TS>
