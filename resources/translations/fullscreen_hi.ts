<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name></name>
    <message id="episodesButtonText">
        <source>Episodes</source>
        <translation>एपिसोड</translation>
    </message>
    <message id="videoGravityButtonText">
        <source>Picture</source>
        <translation>चित्र</translation>
    </message>
    <message id="playbackSpeedButtonText">
        <source>Speed</source>
        <translation>गति</translation>
    </message>
    <message id="videoGravityTitle">
        <source>Picture fit</source>
        <translation>चित्र का आकार</translation>
    </message>
    <message id="Back 10 seconds">
        <source>Back 10 seconds</source>
        <translation>10 सेकंड पीछे</translation>
    </message>
    <message id="Forward 10 seconds">
        <source>Forward 10 seconds</source>
        <translation>10 सेकंड आगे</translation>
    </message>
    <message id="Play next episode">
        <source>Play next episode</source>
        <translation>अगला एपिसोड चलाएँ</translation>
    </message>
    <message id="fullscreenMenuTitle">
        <source>More</source>
        <translation>और</translation>
    </message>
    <message id="fullscreenProgressTitle">
        <source>Playback position</source>
        <translation>चलने की स्थिति</translation>
    </message>
    <message id="fullscreenRotateTitle">
        <source>Rotate</source>
        <translation>घुमाएँ</translation>
    </message>
    <message id="fullscreenPlayPauseTitle">
        <source>Play or pause</source>
        <translation>चलाएँ या रोकें</translation>
    </message>
    <message id="fullscreenLockTitle">
        <source>Lock controls</source>
        <translation>कंट्रोल लॉक करें</translation>
    </message>
</context>
</TS>
