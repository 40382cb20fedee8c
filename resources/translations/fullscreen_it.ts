<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="episodesButtonText">
        <source>Episodes</source>
        <translation>Episodi</translation>
    </message>
    <message id="videoGravityButtonText">
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message id="playbackSpeedButtonText">
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message id="videoGravityTitle">
        <source>Picture fit</source>
        <translation>Adattamento immagine</translation>
    </message>
    <message id="Back 10 seconds">
        <source>Back 10 seconds</source>
        <translation>Indietro di 10 secondi</translation>
    </message>
    <message id="Forward 10 seconds">
        <source>Forward 10 seconds</source>
        <translation>Avanti di 10 secondi</translation>
    </message>
    <message id="Play next episode">
        <source>Play next episode</source>
        <translation>Riproduci l'episodio successivo</translation>
    </message>
    <message id="fullscreenMenuTitle">
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message id="fullscreenProgressTitle">
        <source>Playback position</source>
        <translation>Posizione di riproduzione</translation>
    </message>
    <message id="fullscreenRotateTitle">
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message id="fullscreenPlayPauseTitle">
        <source>Play or pause</source>
        <translation>Riproduci o pausa</translation>
    </message>
    <message id="fullscreenLockTitle">
        <source>Lock controls</source>
        <translation>Blocca comandi</translation>
    </message>
</context>
</TS>
