<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name></name>
    <message id="episodesButtonText">
        <source>Episodes</source>
        <translation>Episode</translation>
    </message>
    <message id="videoGravityButtonText">
        <source>Picture</source>
        <translation>Gambar</translation>
    </message>
    <message id="playbackSpeedButtonText">
        <source>Speed</source>
        <translation>Kecepatan</translation>
    </message>
    <message id="videoGravityTitle">
        <source>Picture fit</source>
        <translation>Ukuran gambar</translation>
    </message>
    <message id="Back 10 seconds">
        <source>Back 10 seconds</source>
        <translation>Mundur 10 detik</translation>
    </message>
    <message id="Forward 10 seconds">
        <source>Forward 10 seconds</source>
        <translation>Maju 10 detik</translation>
    </message>
    <message id="Play next episode">
        <source>Play next episode</source>
        <translation>Putar episode berikutnya</translation>
    </message>
    <message id="fullscreenMenuTitle">
        <source>More</source>
        <translation>Lainnya</translation>
    </message>
    <message id="fullscreenProgressTitle">
        <source>Playback position</source>
        <translation>Posisi pemutaran</translation>
    </message>
    <message id="fullscreenRotateTitle">
        <source>Rotate</source>
        <translation>Putar layar</translation>
    </message>
    <message id="fullscreenPlayPauseTitle">
        <source>Play or pause</source>
        <translation>Putar atau jeda</translation>
    </message>
    <message id="fullscreenLockTitle">
        <source>Lock controls</source>
        <translation>Kunci kontrol</translation>
    </message>
</context>
</TS>
