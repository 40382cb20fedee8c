<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="videoFullscreen">
        <source>Fullscreen playback</source>
        <translation>全画面再生</translation>
    </message>
    <message id="fastForwardLockHint">
        <source>Swipe up to keep 2x speed</source>
        <translation>上にスワイプで2倍速を維持</translation>
    </message>
    <message id="playbackSpeedSwipeDownToRestore">
        <source>Swipe down to return to 1x</source>
        <translation>下にスワイプで等速に戻す</translation>
    </message>
    <message id="playbackSpeedLocked2x">
        <source>2x speed locked</source>
        <translation>2倍速に固定しました</translation>
    </message>
    <message id="playbackSpeedRestored1x">
        <source>Back to 1x speed</source>
        <translation>等速に戻しました</translation>
    </message>
    <message id="autoPlayNextTitle">
        <source>The next episode plays next</source>
        <translation>次のエピソードを再生します</translation>
    </message>
    <message id="videoGravityAspect">
        <source>Fit</source>
        <translation>フィット</translation>
    </message>
    <message id="videoGravityAspectFill">
        <source>Fill</source>
        <translation>全体表示</translation>
    </message>
    <message id="videoGravityResize">
        <source>Stretch</source>
        <translation>引き伸ばし</translation>
    </message>
    <message id="playerPlaybackPosition">
        <source>Playback position</source>
        <translation>再生位置</translation>
    </message>
</context>
</TS>
