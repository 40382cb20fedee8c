<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="episodesButtonText">
        <source>Episodes</source>
        <translation>회차</translation>
    </message>
    <message id="videoGravityButtonText">
        <source>Picture</source>
        <translation>화면</translation>
    </message>
    <message id="playbackSpeedButtonText">
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message id="videoGravityTitle">
        <source>Picture fit</source>
        <translation>화면 비율</translation>
    </message>
    <message id="Back 10 seconds">
        <source>Back 10 seconds</source>
        <translation>10초 뒤로</translation>
    </message>
    <message id="Forward 10 seconds">
        <source>Forward 10 seconds</source>
        <translation>10초 앞으로</translation>
    </message>
    <message id="Play next episode">
        <source>Play next episode</source>
        <translation>다음 회차 재생</translation>
    </message>
    <message id="fullscreenMenuTitle">
        <source>More</source>
        <translation>더보기</translation>
    </message>
    <message id="fullscreenProgressTitle">
        <source>Playback position</source>
        <translation>재생 위치</translation>
    </message>
    <message id="fullscreenRotateTitle">
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message id="fullscreenPlayPauseTitle">
        <source>Play or pause</source>
        <translation>재생 또는 일시정지</translation>
    </message>
    <message id="fullscreenLockTitle">
        <source>Lock controls</source>
        <translation>컨트롤 잠금</translation>
    </message>
</context>
</TS>
