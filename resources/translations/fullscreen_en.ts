<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="episodesButtonText">
        <source>Episodes</source>
        <translation>Episodes</translation>
    </message>
    <message id="videoGravityButtonText">
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message id="playbackSpeedButtonText">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="videoGravityTitle">
        <source>Picture fit</source>
        <translation>Picture fit</translation>
    </message>
    <message id="Back 10 seconds">
        <source>Back 10 seconds</source>
        <translation>Back 10 seconds</translation>
    </message>
    <message id="Forward 10 seconds">
        <source>Forward 10 seconds</source>
        <translation>Forward 10 seconds</translation>
    </message>
    <message id="Play next episode">
        <source>Play next episode</source>
        <translation>Play next episode</translation>
    </message>
    <message id="fullscreenMenuTitle">
        <source>More</source>
        <translation>More</translation>
    </message>
    <message id="fullscreenProgressTitle">
        <source>Playback position</source>
        <translation>Playback position</translation>
    </message>
    <message id="fullscreenRotateTitle">
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message id="fullscreenPlayPauseTitle">
        <source>Play or pause</source>
        <translation>Play or pause</translation>
    </message>
    <message id="fullscreenLockTitle">
        <source>Lock controls</source>
        <translation>Lock controls</translation>
    </message>
</context>
</TS>
