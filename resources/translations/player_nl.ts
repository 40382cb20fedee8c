<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
    <message id="videoFullscreen">
        <source>Fullscreen playback</source>
        <translation>Volledig scherm</translation>
    </message>
    <message id="fastForwardLockHint">
        <source>Swipe up to keep 2x speed</source>
        <translation>Veeg omhoog om 2x te houden</translation>
    </message>
    <message id="playbackSpeedSwipeDownToRestore">
        <source>Swipe down to return to 1x</source>
        <translation>Veeg omlaag voor 1x</translation>
    </message>
    <message id="playbackSpeedLocked2x">
        <source>2x speed locked</source>
        <translation>2x-snelheid vastgezet</translation>
    </message>
    <message id="playbackSpeedRestored1x">
        <source>Back to 1x speed</source>
        <translation>Terug naar 1x</translation>
    </message>
    <message id="autoPlayNextTitle">
        <source>The next episode plays next</source>
        <translation>Hierna volgt de volgende aflevering</translation>
    </message>
    <message id="videoGravityAspect">
        <source>Fit</source>
        <translation>Passend</translation>
    </message>
    <message id="videoGravityAspectFill">
        <source>Fill</source>
        <translation>Vullen</translation>
    </message>
    <message id="videoGravityResize">
        <source>Stretch</source>
        <translation>Uitrekken</translation>
    </message>
    <message id="playerPlaybackPosition">
        <source>Playback position</source>
        <translation>Afspeelpositie</translation>
    </message>
</context>
</TS>
