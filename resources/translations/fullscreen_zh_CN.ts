<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="episodesButtonText">
        <source>Episodes</source>
        <translation>选集</translation>
    </message>
    <message id="videoGravityButtonText">
        <source>Picture</source>
        <translation>画面</translation>
    </message>
    <message id="playbackSpeedButtonText">
        <source>Speed</source>
        <translation>倍速</translation>
    </message>
    <message id="videoGravityTitle">
        <source>Picture fit</source>
        <translation>画面比例</translation>
    </message>
    <message id="Back 10 seconds">
        <source>Back 10 seconds</source>
        <translation>后退 10 秒</translation>
    </message>
    <message id="Forward 10 seconds">
        <source>Forward 10 seconds</source>
        <translation>前进 10 秒</translation>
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
        <translation>播放进度</translation>
    </message>
    <message id="fullscreenRotateTitle">
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message id="fullscreenPlayPauseTitle">
        <source>Play or pause</source>
        <translation>播放或暂停</translation>
    </message>
    <message id="fullscreenLockTitle">
        <source>Lock controls</source>
        <translation>锁定控制</translation>
    </message>
</context>
</TS>
