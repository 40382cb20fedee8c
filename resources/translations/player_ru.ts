<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="videoFullscreen">
        <source>Fullscreen playback</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message id="fastForwardLockHint">
        <source>Swipe up to keep 2x speed</source>
        <translation>Проведите вверх, чтобы оставить 2x</translation>
    </message>
    <message id="playbackSpeedSwipeDownToRestore">
        <source>Swipe down to return to 1x</source>
        <translation>Проведите вниз для возврата к 1x</translation>
    </message>
    <message id="playbackSpeedLocked2x">
        <source>2x speed locked</source>
        <translation>Скорость 2x закреплена</translation>
    </message>
    <message id="playbackSpeedRestored1x">
        <source>Back to 1x speed</source>
        <translation>Скорость снова 1x</translation>
    </message>
    <message id="autoPlayNextTitle">
        <source>The next episode plays next</source>
        <translation>Далее — следующая серия</translation>
    </message>
    <message id="videoGravityAspect">
        <source>Fit</source>
        <translation>Вписать</translation>
    </message>
    <message id="videoGravityAspectFill">
        <source>Fill</source>
        <translation>Заполнить</translation>
    </message>
    <message id="videoGravityResize">
        <source>Stretch</source>
        <translation>Растянуть</translation>
    </message>
    <message id="playerPlaybackPosition">
        <source>Playback position</source>
        <translation>Позиция воспроизведения</translation>
    </message>
</context>
</TS>
