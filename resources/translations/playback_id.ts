<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name></name>
    <message id="networkUnavailable">
        <source>No network connection. Check your connection and try again.</source>
        <translation>Tidak ada koneksi jaringan. Periksa koneksi Anda dan coba lagi.</translation>
    </message>
    <message id="videoDetailCannotGetVideoUrl">
        <source>Couldn't get this episode's video. Please try again.</source>
        <translation>Tidak dapat memuat video episode ini. Silakan coba lagi.</translation>
    </message>
    <message id="videoDetailCannotGetUrl">
        <source>Couldn't get the playback address. Please try again.</source>
        <translation>Tidak dapat memuat alamat pemutaran. Silakan coba lagi.</translation>
    </message>
    <message id="videoDetailPlaybackFailed">
        <source>Playback failed</source>
        <translation>Pemutaran gagal</translation>
    </message>
    <message id="playbackConnectionFailed">
        <source>The video could not be loaded. Check your connection and try again.</source>
        <translation>Video tidak dapat dimuat. Periksa koneksi Anda dan coba lagi.</translation>
    </message>
    <message id="playbackCannotPlay">
        <source>This video could not be played.</source>
        <translation>Video ini tidak dapat diputar.</translation>
    </message>
</context>
</TS>
