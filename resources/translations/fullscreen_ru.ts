<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="episodesButtonText">
        <source>Episodes</source>
        <translation>Серии</translation>
    </message>
    <message id="videoGravityButtonText">
        <source>Picture</source>
        <translation>Экран</translation>
    </message>
    <message id="playbackSpeedButtonText">
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message id="videoGravityTitle">
        <source>Picture fit</source>
        <translation>Масштаб изображения</translation>
    </message>
    <message id="Back 10 seconds">
        <source>Back 10 seconds</source>
        <translation>Назад на 10 секунд</translation>
    </message>
    <message id="Forward 10 seconds">
        <source>Forward 10 seconds</source>
        <translation>Вперёд на 10 секунд</translation>
    </message>
    <message id="Play next episode">
        <source>Play next episode</source>
        <translation>Следующая серия</translation>
    </message>
    <message id="fullscreenMenuTitle">
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message id="fullscreenProgressTitle">
        <source>Playback position</source>
        <translation>Позиция воспроизведения</translation>
    </message>
    <message id="fullscreenRotateTitle">
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message id="fullscreenPlayPauseTitle">
        <source>Play or pause</source>
        <translation>Воспроизведение или пауза</translation>
    </message>
    <message id="fullscreenLockTitle">
        <source>Lock controls</source>
        <translation>Заблокировать управление</translation>
    </message>
</context>
</TS>
