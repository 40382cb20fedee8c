<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
    <message id="episodesButtonText">
        <source>Episodes</source>
        <translation>Odcinki</translation>
    </message>
    <message id="videoGravityButtonText">
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message id="playbackSpeedButtonText">
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message id="videoGravityTitle">
        <source>Picture fit</source>
        <translation>Dopasowanie obrazu</translation>
    </message>
    <message id="Back 10 seconds">
        <source>Back 10 seconds</source>
        <translation>10 sekund do tyłu</translation>
    </message>
    <message id="Forward 10 seconds">
        <source>Forward 10 seconds</source>
        <translation>10 sekund do przodu</translation>
    </message>
    <message id="Play next episode">
        <source>Play next episode</source>
        <translation>Odtwórz następny odcinek</translation>
    </message>
    <message id="fullscreenMenuTitle">
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message id="fullscreenProgressTitle">
        <source>Playback position</source>
        <translation>Pozycja odtwarzania</translation>
    </message>
    <message id="fullscreenRotateTitle">
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message id="fullscreenPlayPauseTitle">
        <source>Play or pause</source>
        <translation>Odtwórz lub wstrzymaj</translation>
    </message>
    <message id="fullscreenLockTitle">
        <source>Lock controls</source>
        <translation>Zablokuj sterowanie</translation>
    </message>
</context>
</TS>
