<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name></name>
    <message id="networkUnavailable">
        <source>No network connection. Check your connection and try again.</source>
        <translation>Không có kết nối mạng. Hãy kiểm tra kết nối và thử lại.</translation>
    </message>
    <message id="videoDetailCannotGetVideoUrl">
        <source>Couldn't get this episode's video. Please try again.</source>
        <translation>Không lấy được video của tập này. Vui lòng thử lại.</translation>
    </message>
    <message id="videoDetailCannotGetUrl">
        <source>Couldn't get the playback address. Please try again.</source>
        <translation>Không lấy được địa chỉ phát. Vui lòng thử lại.</translation>
    </message>
    <message id="videoDetailPlaybackFailed">
        <source>Playback failed</source>
        <translation>Phát không thành công</translation>
    </message>
    <message id="playbackConnectionFailed">
        <source>The video could not be loaded. Check your connection and try again.</source>
        <translation>Không thể tải video. Hãy kiểm tra kết nối và thử lại.</translation>
    </message>
    <message id="playbackCannotPlay">
        <source>This video could not be played.</source>
        <translation>Không thể phát video này.</translation>
    </message>
</context>
</TS>
