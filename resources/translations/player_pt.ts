<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="videoFullscreen">
        <source>Fullscreen playback</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message id="fastForwardLockHint">
        <source>Swipe up to keep 2x speed</source>
        <translation>Deslize para cima para manter 2x</translation>
    </message>
    <message id="playbackSpeedSwipeDownToRestore">
        <source>Swipe down to return to 1x</source>
        <translation>Deslize para baixo para voltar a 1x</translation>
    </message>
    <message id="playbackSpeedLocked2x">
        <source>2x speed locked</source>
        <translation>Velocidade 2x fixada</translation>
    </message>
    <message id="playbackSpeedRestored1x">
        <source>Back to 1x speed</source>
        <translation>De volta a 1x</translation>
    </message>
    <message id="autoPlayNextTitle">
        <source>The next episode plays next</source>
        <translation>A seguir, o próximo episódio</translation>
    </message>
    <message id="videoGravityAspect">
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message id="videoGravityAspectFill">
        <source>Fill</source>
        <translation>Preencher</translation>
    </message>
    <message id="videoGravityResize">
        <source>Stretch</source>
        <translation>Esticar</translation>
    </message>
    <message id="playerPlaybackPosition">
        <source>Playback position</source>
        <translation>Posição de reprodução</translation>
    </message>
</context>
</TS>
