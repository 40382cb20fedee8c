<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name></name>
    <message id="videoFullscreen">
        <source>Fullscreen playback</source>
        <translation>Layar penuh</translation>
    </message>
    <message id="fastForwardLockHint">
        <source>Swipe up to keep 2x speed</source>
        <translation>Geser ke atas untuk tetap 2x</translation>
    </message>
    <message id="playbackSpeedSwipeDownToRestore">
        <source>Swipe down to return to 1x</source>
        <translation>Geser ke bawah untuk kembali ke 1x</translation>
    </message>
    <message id="playbackSpeedLocked2x">
        <source>2x speed locked</source>
        <translation>Kecepatan 2x dikunci</translation>
    </message>
    <message id="playbackSpeedRestored1x">
        <source>Back to 1x speed</source>
        <translation>Kembali ke 1x</translation>
    </message>
    <message id="autoPlayNextTitle">
        <source>The next episode plays next</source>
        <translation>Episode berikutnya segera diputar</translation>
    </message>
    <message id="videoGravityAspect">
        <source>Fit</source>
        <translation>Pas</translation>
    </message>
    <message id="videoGravityAspectFill">
        <source>Fill</source>
        <translation>Isi</translation>
    </message>
    <message id="videoGravityResize">
        <source>Stretch</source>
        <translation>Regangkan</translation>
    </message>
    <message id="playerPlaybackPosition">
        <source>Playback position</source>
        <translation>Posisi pemutaran</translation>
    </message>
</context>
</TS>
