<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="episodesButtonText">
        <source>Episodes</source>
        <translation>Episodios</translation>
    </message>
    <message id="videoGravityButtonText">
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message id="playbackSpeedButtonText">
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message id="videoGravityTitle">
        <source>Picture fit</source>
        <translation>Ajuste de imagen</translation>
    </message>
    <message id="Back 10 seconds">
        <source>Back 10 seconds</source>
        <translation>Retroceder 10 segundos</translation>
    </message>
    <message id="Forward 10 seconds">
        <source>Forward 10 seconds</source>
        <translation>Avanzar 10 segundos</translation>
    </message>
    <message id="Play next episode">
        <source>Play next episode</source>
        <translation>Reproducir el siguiente episodio</translation>
    </message>
    <message id="fullscreenMenuTitle">
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message id="fullscreenProgressTitle">
        <source>Playback position</source>
        <translation>Posición de reproducción</translation>
    </message>
    <message id="fullscreenRotateTitle">
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message id="fullscreenPlayPauseTitle">
        <source>Play or pause</source>
        <translation>Reproducir o pausar</translation>
    </message>
    <message id="fullscreenLockTitle">
        <source>Lock controls</source>
        <translation>Bloquear controles</translation>
    </message>
</context>
</TS>
