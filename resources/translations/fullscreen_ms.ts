<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name></name>
    <message id="episodesButtonText">
        <source>Episodes</source>
        <translation>Episod</translation>
    </message>
    <message id="videoGravityButtonText">
        <source>Picture</source>
        <translation>Gambar</translation>
    </message>
    <message id="playbackSpeedButtonText">
        <source>Speed</source>
        <translation>Kelajuan</translation>
    </message>
    <message id="videoGravityTitle">
        <source>Picture fit</source>
        <translation>Saiz gambar</translation>
    </message>
    <message id="Back 10 seconds">
        <source>Back 10 seconds</source>
        <translation>Undur 10 saat</translation>
    </message>
    <message id="Forward 10 seconds">
        <source>Forward 10 seconds</source>
        <translation>Maju 10 saat</translation>
    </message>
    <message id="Play next episode">
        <source>Play next episode</source>
        <translation>Main episod seterusnya</translation>
    </message>
    <message id="fullscreenMenuTitle">
        <source>More</source>
        <translation>Lagi</translation>
    </message>
    <message id="fullscreenProgressTitle">
        <source>Playback position</source>
        <translation>Kedudukan main</translation>
    </message>
    <message id="fullscreenRotateTitle">
        <source>Rotate</source>
        <translation>Putar skrin</translation>
    </message>
    <message id="fullscreenPlayPauseTitle">
        <source>Play or pause</source>
        <translation>Main atau jeda</translation>
    </message>
    <message id="fullscreenLockTitle">
        <source>Lock controls</source>
        <translation>Kunci kawalan</translation>
    </message>
</context>
</TS>
