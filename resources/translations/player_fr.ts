<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="videoFullscreen">
        <source>Fullscreen playback</source>
        <translation>Plein écran</translation>
    </message>
    <message id="fastForwardLockHint">
        <source>Swipe up to keep 2x speed</source>
        <translation>Balayez vers le haut pour garder 2x</translation>
    </message>
    <message id="playbackSpeedSwipeDownToRestore">
        <source>Swipe down to return to 1x</source>
        <translation>Balayez vers le bas pour revenir à 1x</translation>
    </message>
    <message id="playbackSpeedLocked2x">
        <source>2x speed locked</source>
        <translation>Vitesse 2x verrouillée</translation>
    </message>
    <message id="playbackSpeedRestored1x">
        <source>Back to 1x speed</source>
        <translation>Retour à 1x</translation>
    </message>
    <message id="autoPlayNextTitle">
        <source>The next episode plays next</source>
        <translation>L’épisode suivant arrive</translation>
    </message>
    <message id="videoGravityAspect">
        <source>Fit</source>
        <translation>Adapter</translation>
    </message>
    <message id="videoGravityAspectFill">
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message id="videoGravityResize">
        <source>Stretch</source>
        <translation>Étirer</translation>
    </message>
    <message id="playerPlaybackPosition">
        <source>Playback position</source>
        <translation>Position de lecture</translation>
    </message>
</context>
</TS>
