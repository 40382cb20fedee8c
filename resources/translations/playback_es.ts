<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="networkUnavailable">
        <source>No network connection. Check your connection and try again.</source>
        <translation>Sin conexión de red. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message id="videoDetailCannotGetVideoUrl">
        <source>Couldn't get this episode's video. Please try again.</source>
        <translation>No se pudo obtener el vídeo de este episodio. Inténtalo de nuevo.</translation>
    </message>
    <message id="videoDetailCannotGetUrl">
        <source>Couldn't get the playback address. Please try again.</source>
        <translation>No se pudo obtener la dirección de reproducción. Inténtalo de nuevo.</translation>
    </message>
    <message id="videoDetailPlaybackFailed">
        <source>Playback failed</source>
        <translation>Error de reproducción</translation>
    </message>
    <message id="playbackConnectionFailed">
        <source>The video could not be loaded. Check your connection and try again.</source>
        <translation>No se pudo cargar el vídeo. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message id="playbackCannotPlay">
        <source>This video could not be played.</source>
        <translation>Este vídeo no se puede reproducir.</translation>
    </message>
</context>
</TS>
