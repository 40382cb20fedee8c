<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="networkUnavailable">
        <source>No network connection. Check your connection and try again.</source>
        <translation>Nessuna connessione di rete. Controlla la connessione e riprova.</translation>
    </message>
    <message id="videoDetailCannotGetVideoUrl">
        <source>Couldn't get this episode's video. Please try again.</source>
        <translation>Impossibile ottenere il video di questo episodio. Riprova.</translation>
    </message>
    <message id="videoDetailCannotGetUrl">
        <source>Couldn't get the playback address. Please try again.</source>
        <translation>Impossibile ottenere l’indirizzo di riproduzione. Riprova.</translation>
    </message>
    <message id="videoDetailPlaybackFailed">
        <source>Playback failed</source>
        <translation>Riproduzione non riuscita</translation>
    </message>
    <message id="playbackConnectionFailed">
        <source>The video could not be loaded. Check your connection and try again.</source>
        <translation>Impossibile caricare il video. Controlla la connessione e riprova.</translation>
    </message>
    <message id="playbackCannotPlay">
        <source>This video could not be played.</source>
        <translation>Questo video non può essere riprodotto.</translation>
    </message>
</context>
</TS>
