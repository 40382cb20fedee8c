<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="episodesButtonText">
        <source>Episodes</source>
        <translation>Bölümler</translation>
    </message>
    <message id="videoGravityButtonText">
        <source>Picture</source>
        <translation>Görüntü</translation>
    </message>
    <message id="playbackSpeedButtonText">
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message id="videoGravityTitle">
        <source>Picture fit</source>
        <translation>Görüntü sığdırma</translation>
    </message>
    <message id="Back 10 seconds">
        <source>Back 10 seconds</source>
        <translation>10 saniye geri</translation>
    </message>
    <message id="Forward 10 seconds">
        <source>Forward 10 seconds</source>
        <translation>10 saniye ileri</translation>
    </message>
    <message id="Play next episode">
        <source>Play next episode</source>
        <translation>Sonraki bölümü oynat</translation>
    </message>
    <message id="fullscreenMenuTitle">
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
    <message id="fullscreenProgressTitle">
        <source>Playback position</source>
        <translation>Oynatma konumu</translation>
    </message>
    <message id="fullscreenRotateTitle">
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message id="fullscreenPlayPauseTitle">
        <source>Play or pause</source>
        <translation>Oynat veya duraklat</translation>
    </message>
    <message id="fullscreenLockTitle">
        <source>Lock controls</source>
        <translation>Kontrolleri kilitle</translation>
    </message>
</context>
</TS>
