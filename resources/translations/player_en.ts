<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="videoFullscreen">
        <source>Fullscreen playback</source>
        <translation>Fullscreen playback</translation>
    </message>
    <message id="fastForwardLockHint">
        <source>Swipe up to keep 2x speed</source>
        <translation>Swipe up to keep 2x speed</translation>
    </message>
    <message id="playbackSpeedSwipeDownToRestore">
        <source>Swipe down to return to 1x</source>
        <translation>Swipe down to return to 1x</translation>
    </message>
    <message id="playbackSpeedLocked2x">
        <source>2x speed locked</source>
        <translation>2x speed locked</translation>
    </message>
    <message id="playbackSpeedRestored1x">
        <source>Back to 1x speed</source>
        <translation>Back to 1x speed</translation>
    </message>
    <message id="autoPlayNextTitle">
        <source>The next episode plays next</source>
        <translation>The next episode plays next</translation>
    </message>
    <message id="videoGravityAspect">
        <source>Fit</source>
        <translation>Fit</translation>
    </message>
    <message id="videoGravityAspectFill">
        <source>Fill</source>
        <translation>Fill</translation>
    </message>
    <message id="videoGravityResize">
        <source>Stretch</source>
        <translation>Stretch</translation>
    </message>
    <message id="playerPlaybackPosition">
        <source>Playback position</source>
        <translation>Playback position</translation>
    </message>
</context>
</TS>
