<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>fullscreen</name>
    <message id="episodesButtonText">
        <source>Episodes</source>
        <translation>Episodes</translation>
    </message>
    <message id="subtitleSelectionTitle">
        <source>Subtitles</source>
        <translation>Subtitles</translation>
    </message>
    <message id="videoGravityButtonText">
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message id="feedbackTitle">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="alertInfo">
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message id="pipNotSupported">
        <source>Picture in picture is not available right now</source>
        <translation>Picture in picture is not available right now</translation>
    </message>
    <message id="playbackSpeedTitle">
        <source>Playback speed</source>
        <translation>Playback speed</translation>
    </message>
    <message id="playbackSpeedButtonText">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="videoGravityTitle">
        <source>Picture fit</source>
        <translation>Picture fit</translation>
    </message>
    <message id="pipTitle">
        <source>Picture in picture</source>
        <translation>Picture in picture</translation>
    </message>
    <message id="downloadAdded">
        <source>Added to downloads</source>
        <translation>Added to downloads</translation>
    </message>
    <message id="subtitleTrySearchOtherVersions">
        <source>Search other versions</source>
        <translation>Search other versions</translation>
    </message>
    <message id="Back 10 seconds">
        <source>Back 10 seconds</source>
        <translation>Back 10 seconds</translation>
    </message>
    <message id="Forward 10 seconds">
        <source>Forward 10 seconds</source>
        <translation>Forward 10 seconds</translation>
    </message>
    <message id="Play next episode">
        <source>Play next episode</source>
        <translation>Play next episode</translation>
    </message>
    <message id="fullscreenMenuTitle">
        <source>More</source>
        <translation>More</translation>
    </message>
    <message id="fullscreenProgressTitle">
        <source>Playback position</source>
        <translation>Playback position</translation>
    </message>
    <message id="fullscreenRotateTitle">
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message id="fullscreenPlayPauseTitle">
        <source>Play or pause</source>
        <translation>Play or pause</translation>
    </message>
    <message id="fullscreenLockTitle">
        <source>Lock controls</source>
        <translation>Lock controls</translation>
    </message>
</context>
</TS>
