<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="episodesButtonText">
        <source>Episodes</source>
        <translation>エピソード</translation>
    </message>
    <message id="videoGravityButtonText">
        <source>Picture</source>
        <translation>画面</translation>
    </message>
    <message id="playbackSpeedButtonText">
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message id="videoGravityTitle">
        <source>Picture fit</source>
        <translation>画面サイズ</translation>
    </message>
    <message id="Back 10 seconds">
        <source>Back 10 seconds</source>
        <translation>10 秒戻る</translation>
    </message>
    <message id="Forward 10 seconds">
        <source>Forward 10 seconds</source>
        <translation>10 秒進む</translation>
    </message>
    <message id="Play next episode">
        <source>Play next episode</source>
        <translation>次のエピソードを再生</translation>
    </message>
    <message id="fullscreenMenuTitle">
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message id="fullscreenProgressTitle">
        <source>Playback position</source>
        <translation>再生位置</translation>
    </message>
    <message id="fullscreenRotateTitle">
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message id="fullscreenPlayPauseTitle">
        <source>Play or pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message id="fullscreenLockTitle">
        <source>Lock controls</source>
        <translation>操作をロック</translation>
    </message>
</context>
</TS>
