<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
    <message id="episodesButtonText">
        <source>Episodes</source>
        <translation>Afleveringen</translation>
    </message>
    <message id="videoGravityButtonText">
        <source>Picture</source>
        <translation>Beeld</translation>
    </message>
    <message id="playbackSpeedButtonText">
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message id="videoGravityTitle">
        <source>Picture fit</source>
        <translation>Beeldvulling</translation>
    </message>
    <message id="Back 10 seconds">
        <source>Back 10 seconds</source>
        <translation>10 seconden terug</translation>
    </message>
    <message id="Forward 10 seconds">
        <source>Forward 10 seconds</source>
        <translation>10 seconden vooruit</translation>
    </message>
    <message id="Play next episode">
        <source>Play next episode</source>
        <translation>Volgende aflevering afspelen</translation>
    </message>
    <message id="fullscreenMenuTitle">
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message id="fullscreenProgressTitle">
        <source>Playback position</source>
        <translation>Afspeelpositie</translation>
    </message>
    <message id="fullscreenRotateTitle">
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message id="fullscreenPlayPauseTitle">
        <source>Play or pause</source>
        <translation>Afspelen of pauzeren</translation>
    </message>
    <message id="fullscreenLockTitle">
        <source>Lock controls</source>
        <translation>Bediening vergrendelen</translation>
    </message>
</context>
</TS>
