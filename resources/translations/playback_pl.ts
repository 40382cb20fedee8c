<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
    <message id="networkUnavailable">
        <source>No network connection. Check your connection and try again.</source>
        <translation>Brak połączenia z siecią. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message id="videoDetailCannotGetVideoUrl">
        <source>Couldn't get this episode's video. Please try again.</source>
        <translation>Nie udało się pobrać wideo tego odcinka. Spróbuj ponownie.</translation>
    </message>
    <message id="videoDetailCannotGetUrl">
        <source>Couldn't get the playback address. Please try again.</source>
        <translation>Nie udało się pobrać adresu odtwarzania. Spróbuj ponownie.</translation>
    </message>
    <message id="videoDetailPlaybackFailed">
        <source>Playback failed</source>
        <translation>Błąd odtwarzania</translation>
    </message>
    <message id="playbackConnectionFailed">
        <source>The video could not be loaded. Check your connection and try again.</source>
        <translation>Nie udało się wczytać filmu. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message id="playbackCannotPlay">
        <source>This video could not be played.</source>
        <translation>Tego filmu nie można odtworzyć.</translation>
    </message>
</context>
</TS>
