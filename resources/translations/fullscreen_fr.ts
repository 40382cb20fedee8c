<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="episodesButtonText">
        <source>Episodes</source>
        <translation>Épisodes</translation>
    </message>
    <message id="videoGravityButtonText">
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message id="playbackSpeedButtonText">
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message id="videoGravityTitle">
        <source>Picture fit</source>
        <translation>Cadrage de l'image</translation>
    </message>
    <message id="Back 10 seconds">
        <source>Back 10 seconds</source>
        <translation>Reculer de 10 secondes</translation>
    </message>
    <message id="Forward 10 seconds">
        <source>Forward 10 seconds</source>
        <translation>Avancer de 10 secondes</translation>
    </message>
    <message id="Play next episode">
        <source>Play next episode</source>
        <translation>Lire l'épisode suivant</translation>
    </message>
    <message id="fullscreenMenuTitle">
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message id="fullscreenProgressTitle">
        <source>Playback position</source>
        <translation>Position de lecture</translation>
    </message>
    <message id="fullscreenRotateTitle">
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message id="fullscreenPlayPauseTitle">
        <source>Play or pause</source>
        <translation>Lecture ou pause</translation>
    </message>
    <message id="fullscreenLockTitle">
        <source>Lock controls</source>
        <translation>Verrouiller les commandes</translation>
    </message>
</context>
</TS>
