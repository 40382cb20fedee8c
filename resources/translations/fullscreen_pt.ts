<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="episodesButtonText">
        <source>Episodes</source>
        <translation>Episódios</translation>
    </message>
    <message id="videoGravityButtonText">
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message id="playbackSpeedButtonText">
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message id="videoGravityTitle">
        <source>Picture fit</source>
        <translation>Ajuste da imagem</translation>
    </message>
    <message id="Back 10 seconds">
        <source>Back 10 seconds</source>
        <translation>Recuar 10 segundos</translation>
    </message>
    <message id="Forward 10 seconds">
        <source>Forward 10 seconds</source>
        <translation>Avançar 10 segundos</translation>
    </message>
    <message id="Play next episode">
        <source>Play next episode</source>
        <translation>Reproduzir o episódio seguinte</translation>
    </message>
    <message id="fullscreenMenuTitle">
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message id="fullscreenProgressTitle">
        <source>Playback position</source>
        <translation>Posição de reprodução</translation>
    </message>
    <message id="fullscreenRotateTitle">
        <source>Rotate</source>
        <translation>Rodar</translation>
    </message>
    <message id="fullscreenPlayPauseTitle">
        <source>Play or pause</source>
        <translation>Reproduzir ou pausar</translation>
    </message>
    <message id="fullscreenLockTitle">
        <source>Lock controls</source>
        <translation>Bloquear controlos</translation>
    </message>
</context>
</TS>
