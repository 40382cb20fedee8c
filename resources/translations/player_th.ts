<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name></name>
    <message id="videoFullscreen">
        <source>Fullscreen playback</source>
        <translation>เล่นแบบเต็มจอ</translation>
    </message>
    <message id="fastForwardLockHint">
        <source>Swipe up to keep 2x speed</source>
        <translation>ปัดขึ้นเพื่อคงความเร็ว 2x</translation>
    </message>
    <message id="playbackSpeedSwipeDownToRestore">
        <source>Swipe down to return to 1x</source>
        <translation>ปัดลงเพื่อกลับสู่ 1x</translation>
    </message>
    <message id="playbackSpeedLocked2x">
        <source>2x speed locked</source>
        <translation>ล็อกความเร็ว 2x แล้ว</translation>
    </message>
    <message id="playbackSpeedRestored1x">
        <source>Back to 1x speed</source>
        <translation>กลับสู่ความเร็ว 1x</translation>
    </message>
    <message id="autoPlayNextTitle">
        <source>The next episode plays next</source>
        <translation>ตอนถัดไปจะเล่นต่อ</translation>
    </message>
    <message id="videoGravityAspect">
        <source>Fit</source>
        <translation>พอดี</translation>
    </message>
    <message id="videoGravityAspectFill">
        <source>Fill</source>
        <translation>เต็มจอ</translation>
    </message>
    <message id="videoGravityResize">
        <source>Stretch</source>
        <translation>ยืด</translation>
    </message>
    <message id="playerPlaybackPosition">
        <source>Playback position</source>
        <translation>ตำแหน่งการเล่น</translation>
    </message>
</context>
</TS>
