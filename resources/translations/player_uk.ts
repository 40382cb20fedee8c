<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name></name>
    <message id="videoFullscreen">
        <source>Fullscreen playback</source>
        <translation>Повноекранний режим</translation>
    </message>
    <message id="fastForwardLockHint">
        <source>Swipe up to keep 2x speed</source>
        <translation>Проведіть угору, щоб лишити 2x</translation>
    </message>
    <message id="playbackSpeedSwipeDownToRestore">
        <source>Swipe down to return to 1x</source>
        <translation>Проведіть униз, щоб повернути 1x</translation>
    </message>
    <message id="playbackSpeedLocked2x">
        <source>2x speed locked</source>
        <translation>Швидкість 2x закріплено</translation>
    </message>
    <message id="playbackSpeedRestored1x">
        <source>Back to 1x speed</source>
        <translation>Повернено швидкість 1x</translation>
    </message>
    <message id="autoPlayNextTitle">
        <source>The next episode plays next</source>
        <translation>Далі — наступна серія</translation>
    </message>
    <message id="videoGravityAspect">
        <source>Fit</source>
        <translation>Вписати</translation>
    </message>
    <message id="videoGravityAspectFill">
        <source>Fill</source>
        <translation>Заповнити</translation>
    </message>
    <message id="videoGravityResize">
        <source>Stretch</source>
        <translation>Розтягнути</translation>
    </message>
    <message id="playerPlaybackPosition">
        <source>Playback position</source>
        <translation>Позиція відтворення</translation>
    </message>
</context>
</TS>
