<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="videoFullscreen">
        <source>Fullscreen playback</source>
        <translation>Vollbild</translation>
    </message>
    <message id="fastForwardLockHint">
        <source>Swipe up to keep 2x speed</source>
        <translation>Nach oben wischen, um 2x beizubehalten</translation>
    </message>
    <message id="playbackSpeedSwipeDownToRestore">
        <source>Swipe down to return to 1x</source>
        <translation>Nach unten wischen für 1x</translation>
    </message>
    <message id="playbackSpeedLocked2x">
        <source>2x speed locked</source>
        <translation>2x-Geschwindigkeit fixiert</translation>
    </message>
    <message id="playbackSpeedRestored1x">
        <source>Back to 1x speed</source>
        <translation>Zurück auf 1x</translation>
    </message>
    <message id="autoPlayNextTitle">
        <source>The next episode plays next</source>
        <translation>Gleich folgt die nächste Folge</translation>
    </message>
    <message id="videoGravityAspect">
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message id="videoGravityAspectFill">
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message id="videoGravityResize">
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message id="playerPlaybackPosition">
        <source>Playback position</source>
        <translation>Wiedergabeposition</translation>
    </message>
</context>
</TS>
