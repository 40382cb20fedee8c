<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name></name>
    <message id="episodesButtonText">
        <source>Episodes</source>
        <translation>Tập</translation>
    </message>
    <message id="videoGravityButtonText">
        <source>Picture</source>
        <translation>Khung hình</translation>
    </message>
    <message id="playbackSpeedButtonText">
        <source>Speed</source>
        <translation>Tốc độ</translation>
    </message>
    <message id="videoGravityTitle">
        <source>Picture fit</source>
        <translation>Tỉ lệ khung hình</translation>
    </message>
    <message id="Back 10 seconds">
        <source>Back 10 seconds</source>
        <translation>Lùi 10 giây</translation>
    </message>
    <message id="Forward 10 seconds">
        <source>Forward 10 seconds</source>
        <translation>Tua tới 10 giây</translation>
    </message>
    <message id="Play next episode">
        <source>Play next episode</source>
        <translation>Phát tập tiếp theo</translation>
    </message>
    <message id="fullscreenMenuTitle">
        <source>More</source>
        <translation>Thêm</translation>
    </message>
    <message id="fullscreenProgressTitle">
        <source>Playback position</source>
        <translation>Vị trí phát</translation>
    </message>
    <message id="fullscreenRotateTitle">
        <source>Rotate</source>
        <translation>Xoay</translation>
    </message>
    <message id="fullscreenPlayPauseTitle">
        <source>Play or pause</source>
        <translation>Phát hoặc tạm dừng</translation>
    </message>
    <message id="fullscreenLockTitle">
        <source>Lock controls</source>
        <translation>Khóa điều khiển</translation>
    </message>
</context>
</TS>
