<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name></name>
    <message id="episodesButtonText">
        <source>Episodes</source>
        <translation>ตอน</translation>
    </message>
    <message id="videoGravityButtonText">
        <source>Picture</source>
        <translation>ภาพ</translation>
    </message>
    <message id="playbackSpeedButtonText">
        <source>Speed</source>
        <translation>ความเร็ว</translation>
    </message>
    <message id="videoGravityTitle">
        <source>Picture fit</source>
        <translation>ขนาดภาพ</translation>
    </message>
    <message id="Back 10 seconds">
        <source>Back 10 seconds</source>
        <translation>ย้อนกลับ 10 วินาที</translation>
    </message>
    <message id="Forward 10 seconds">
        <source>Forward 10 seconds</source>
        <translation>ข้ามไป 10 วินาที</translation>
    </message>
    <message id="Play next episode">
        <source>Play next episode</source>
        <translation>เล่นตอนถัดไป</translation>
    </message>
    <message id="fullscreenMenuTitle">
        <source>More</source>
        <translation>เพิ่มเติม</translation>
    </message>
    <message id="fullscreenProgressTitle">
        <source>Playback position</source>
        <translation>ตำแหน่งการเล่น</translation>
    </message>
    <message id="fullscreenRotateTitle">
        <source>Rotate</source>
        <translation>หมุน</translation>
    </message>
    <message id="fullscreenPlayPauseTitle">
        <source>Play or pause</source>
        <translation>เล่นหรือหยุดชั่วคราว</translation>
    </message>
    <message id="fullscreenLockTitle">
        <source>Lock controls</source>
        <translation>ล็อกการควบคุม</translation>
    </message>
</context>
</TS>
