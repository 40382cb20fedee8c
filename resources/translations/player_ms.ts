<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name></name>
    <message id="videoFullscreen">
        <source>Fullscreen playback</source>
        <translation>Skrin penuh</translation>
    </message>
    <message id="fastForwardLockHint">
        <source>Swipe up to keep 2x speed</source>
        <translation>Leret ke atas untuk kekalkan 2x</translation>
    </message>
    <message id="playbackSpeedSwipeDownToRestore">
        <source>Swipe down to return to 1x</source>
        <translation>Leret ke bawah untuk kembali ke 1x</translation>
    </message>
    <message id="playbackSpeedLocked2x">
        <source>2x speed locked</source>
        <translation>Kelajuan 2x dikunci</translation>
    </message>
    <message id="playbackSpeedRestored1x">
        <source>Back to 1x speed</source>
        <translation>Kembali ke kelajuan 1x</translation>
    </message>
    <message id="autoPlayNextTitle">
        <source>The next episode plays next</source>
        <translation>Episod seterusnya akan dimainkan</translation>
    </message>
    <message id="videoGravityAspect">
        <source>Fit</source>
        <translation>Muat</translation>
    </message>
    <message id="videoGravityAspectFill">
        <source>Fill</source>
        <translation>Isi</translation>
    </message>
    <message id="videoGravityResize">
        <source>Stretch</source>
        <translation>Regang</translation>
    </message>
    <message id="playerPlaybackPosition">
        <source>Playback position</source>
        <translation>Kedudukan main balik</translation>
    </message>
</context>
</TS>
