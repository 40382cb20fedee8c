<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="networkUnavailable">
        <source>No network connection. Check your connection and try again.</source>
        <translation>네트워크에 연결되어 있지 않습니다. 연결을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message id="videoDetailCannotGetVideoUrl">
        <source>Couldn't get this episode's video. Please try again.</source>
        <translation>이 에피소드의 동영상을 가져오지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message id="videoDetailCannotGetUrl">
        <source>Couldn't get the playback address. Please try again.</source>
        <translation>재생 주소를 가져오지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message id="videoDetailPlaybackFailed">
        <source>Playback failed</source>
        <translation>재생 실패</translation>
    </message>
    <message id="playbackConnectionFailed">
        <source>The video could not be loaded. Check your connection and try again.</source>
        <translation>동영상을 불러올 수 없습니다. 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message id="playbackCannotPlay">
        <source>This video could not be played.</source>
        <translation>이 동영상은 재생할 수 없습니다.</translation>
    </message>
</context>
</TS>
