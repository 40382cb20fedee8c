<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name></name>
    <message id="networkUnavailable">
        <source>No network connection. Check your connection and try again.</source>
        <translation>नेटवर्क कनेक्शन नहीं है। अपना कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="videoDetailCannotGetVideoUrl">
        <source>Couldn't get this episode's video. Please try again.</source>
        <translation>इस एपिसोड का वीडियो नहीं मिल सका। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="videoDetailCannotGetUrl">
        <source>Couldn't get the playback address. Please try again.</source>
        <translation>प्लेबैक पता नहीं मिल सका। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="videoDetailPlaybackFailed">
        <source>Playback failed</source>
        <translation>प्लेबैक विफल रहा</translation>
    </message>
    <message id="playbackConnectionFailed">
        <source>The video could not be loaded. Check your connection and try again.</source>
        <translation>वीडियो लोड नहीं हो सका। अपना कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="playbackCannotPlay">
        <source>This video could not be played.</source>
        <translation>यह वीडियो चलाया नहीं जा सकता।</translation>
    </message>
</context>
</TS>
