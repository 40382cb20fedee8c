<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="episodesButtonText">
        <source>Episodes</source>
        <translation>Folgen</translation>
    </message>
    <message id="videoGravityButtonText">
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message id="playbackSpeedButtonText">
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message id="videoGravityTitle">
        <source>Picture fit</source>
        <translation>Bildanpassung</translation>
    </message>
    <message id="Back 10 seconds">
        <source>Back 10 seconds</source>
        <translation>10 Sekunden zurück</translation>
    </message>
    <message id="Forward 10 seconds">
        <source>Forward 10 seconds</source>
        <translation>10 Sekunden vor</translation>
    </message>
    <message id="Play next episode">
        <source>Play next episode</source>
        <translation>Nächste Folge abspielen</translation>
    </message>
    <message id="fullscreenMenuTitle">
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message id="fullscreenProgressTitle">
        <source>Playback position</source>
        <translation>Wiedergabeposition</translation>
    </message>
    <message id="fullscreenRotateTitle">
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message id="fullscreenPlayPauseTitle">
        <source>Play or pause</source>
        <translation>Abspielen oder pausieren</translation>
    </message>
    <message id="fullscreenLockTitle">
        <source>Lock controls</source>
        <translation>Steuerung sperren</translation>
    </message>
</context>
</TS>
