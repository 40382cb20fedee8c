<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name></name>
    <message id="episodesButtonText">
        <source>Episodes</source>
        <translation>Серії</translation>
    </message>
    <message id="videoGravityButtonText">
        <source>Picture</source>
        <translation>Екран</translation>
    </message>
    <message id="playbackSpeedButtonText">
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message id="videoGravityTitle">
        <source>Picture fit</source>
        <translation>Масштаб зображення</translation>
    </message>
    <message id="Back 10 seconds">
        <source>Back 10 seconds</source>
        <translation>Назад на 10 секунд</translation>
    </message>
    <message id="Forward 10 seconds">
        <source>Forward 10 seconds</source>
        <translation>Вперед на 10 секунд</translation>
    </message>
    <message id="Play next episode">
        <source>Play next episode</source>
        <translation>Наступна серія</translation>
    </message>
    <message id="fullscreenMenuTitle">
        <source>More</source>
        <translation>Ще</translation>
    </message>
    <message id="fullscreenProgressTitle">
        <source>Playback position</source>
        <translation>Позиція відтворення</translation>
    </message>
    <message id="fullscreenRotateTitle">
        <source>Rotate</source>
        <translation>Повернути</translation>
    </message>
    <message id="fullscreenPlayPauseTitle">
        <source>Play or pause</source>
        <translation>Відтворення або пауза</translation>
    </message>
    <message id="fullscreenLockTitle">
        <source>Lock controls</source>
        <translation>Заблокувати керування</translation>
    </message>
</context>
</TS>
