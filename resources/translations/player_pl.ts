<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
    <message id="videoFullscreen">
        <source>Fullscreen playback</source>
        <translation>Pełny ekran</translation>
    </message>
    <message id="fastForwardLockHint">
        <source>Swipe up to keep 2x speed</source>
        <translation>Przesuń w górę, by zachować 2x</translation>
    </message>
    <message id="playbackSpeedSwipeDownToRestore">
        <source>Swipe down to return to 1x</source>
        <translation>Przesuń w dół, by wrócić do 1x</translation>
    </message>
    <message id="playbackSpeedLocked2x">
        <source>2x speed locked</source>
        <translation>Zablokowano prędkość 2x</translation>
    </message>
    <message id="playbackSpeedRestored1x">
        <source>Back to 1x speed</source>
        <translation>Powrót do 1x</translation>
    </message>
    <message id="autoPlayNextTitle">
        <source>The next episode plays next</source>
        <translation>Za chwilę następny odcinek</translation>
    </message>
    <message id="videoGravityAspect">
        <source>Fit</source>
        <translation>Dopasuj</translation>
    </message>
    <message id="videoGravityAspectFill">
        <source>Fill</source>
        <translation>Wypełnij</translation>
    </message>
    <message id="videoGravityResize">
        <source>Stretch</source>
        <translation>Rozciągnij</translation>
    </message>
    <message id="playerPlaybackPosition">
        <source>Playback position</source>
        <translation>Pozycja odtwarzania</translation>
    </message>
</context>
</TS>
