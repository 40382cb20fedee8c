<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name></name>
    <message id="videoFullscreen">
        <source>Fullscreen playback</source>
        <translation>Toàn màn hình</translation>
    </message>
    <message id="fastForwardLockHint">
        <source>Swipe up to keep 2x speed</source>
        <translation>Vuốt lên để giữ tốc độ 2x</translation>
    </message>
    <message id="playbackSpeedSwipeDownToRestore">
        <source>Swipe down to return to 1x</source>
        <translation>Vuốt xuống để về 1x</translation>
    </message>
    <message id="playbackSpeedLocked2x">
        <source>2x speed locked</source>
        <translation>Đã khóa tốc độ 2x</translation>
    </message>
    <message id="playbackSpeedRestored1x">
        <source>Back to 1x speed</source>
        <translation>Đã về tốc độ 1x</translation>
    </message>
    <message id="autoPlayNextTitle">
        <source>The next episode plays next</source>
        <translation>Tập tiếp theo sẽ phát ngay sau đây</translation>
    </message>
    <message id="videoGravityAspect">
        <source>Fit</source>
        <translation>Vừa khung</translation>
    </message>
    <message id="videoGravityAspectFill">
        <source>Fill</source>
        <translation>Lấp đầy</translation>
    </message>
    <message id="videoGravityResize">
        <source>Stretch</source>
        <translation>Kéo giãn</translation>
    </message>
    <message id="playerPlaybackPosition">
        <source>Playback position</source>
        <translation>Vị trí phát</translation>
    </message>
</context>
</TS>
