<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="videoFullscreen">
        <source>Fullscreen playback</source>
        <translation>Schermo intero</translation>
    </message>
    <message id="fastForwardLockHint">
        <source>Swipe up to keep 2x speed</source>
        <translation>Scorri in alto per mantenere 2x</translation>
    </message>
    <message id="playbackSpeedSwipeDownToRestore">
        <source>Swipe down to return to 1x</source>
        <translation>Scorri in basso per tornare a 1x</translation>
    </message>
    <message id="playbackSpeedLocked2x">
        <source>2x speed locked</source>
        <translation>Velocità 2x bloccata</translation>
    </message>
    <message id="playbackSpeedRestored1x">
        <source>Back to 1x speed</source>
        <translation>Tornato a 1x</translation>
    </message>
    <message id="autoPlayNextTitle">
        <source>The next episode plays next</source>
        <translation>Tra poco il prossimo episodio</translation>
    </message>
    <message id="videoGravityAspect">
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message id="videoGravityAspectFill">
        <source>Fill</source>
        <translation>Riempi</translation>
    </message>
    <message id="videoGravityResize">
        <source>Stretch</source>
        <translation>Estendi</translation>
    </message>
    <message id="playerPlaybackPosition">
        <source>Playback position</source>
        <translation>Posizione di riproduzione</translation>
    </message>
</context>
</TS>
