<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="videoFullscreen">
        <source>Fullscreen playback</source>
        <translation>Pantalla completa</translation>
    </message>
    <message id="fastForwardLockHint">
        <source>Swipe up to keep 2x speed</source>
        <translation>Desliza hacia arriba para mantener 2x</translation>
    </message>
    <message id="playbackSpeedSwipeDownToRestore">
        <source>Swipe down to return to 1x</source>
        <translation>Desliza hacia abajo para volver a 1x</translation>
    </message>
    <message id="playbackSpeedLocked2x">
        <source>2x speed locked</source>
        <translation>Velocidad 2x fijada</translation>
    </message>
    <message id="playbackSpeedRestored1x">
        <source>Back to 1x speed</source>
        <translation>De vuelta a 1x</translation>
    </message>
    <message id="autoPlayNextTitle">
        <source>The next episode plays next</source>
        <translation>A continuación, el siguiente episodio</translation>
    </message>
    <message id="videoGravityAspect">
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message id="videoGravityAspectFill">
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
    <message id="videoGravityResize">
        <source>Stretch</source>
        <translation>Estirar</translation>
    </message>
    <message id="playerPlaybackPosition">
        <source>Playback position</source>
        <translation>Posición de reproducción</translation>
    </message>
</context>
</TS>
