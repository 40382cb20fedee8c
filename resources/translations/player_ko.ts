<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="videoFullscreen">
        <source>Fullscreen playback</source>
        <translation>전체 화면 재생</translation>
    </message>
    <message id="fastForwardLockHint">
        <source>Swipe up to keep 2x speed</source>
        <translation>위로 밀어 2배속 유지</translation>
    </message>
    <message id="playbackSpeedSwipeDownToRestore">
        <source>Swipe down to return to 1x</source>
        <translation>아래로 밀어 1배속으로 복귀</translation>
    </message>
    <message id="playbackSpeedLocked2x">
        <source>2x speed locked</source>
        <translation>2배속 고정됨</translation>
    </message>
    <message id="playbackSpeedRestored1x">
        <source>Back to 1x speed</source>
        <translation>1배속으로 복귀</translation>
    </message>
    <message id="autoPlayNextTitle">
        <source>The next episode plays next</source>
        <translation>다음 에피소드가 이어서 재생됩니다</translation>
    </message>
    <message id="videoGravityAspect">
        <source>Fit</source>
        <translation>맞춤</translation>
    </message>
    <message id="videoGravityAspectFill">
        <source>Fill</source>
        <translation>채우기</translation>
    </message>
    <message id="videoGravityResize">
        <source>Stretch</source>
        <translation>늘이기</translation>
    </message>
    <message id="playerPlaybackPosition">
        <source>Playback position</source>
        <translation>재생 위치</translation>
    </message>
</context>
</TS>
