<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="subtitleStyleTitle">
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message id="subtitleStyleFontSize">
        <source>Font size</source>
        <translation>Dimensione testo</translation>
    </message>
    <message id="subtitleStyleHeight">
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message id="subtitleStyleTextColor">
        <source>Text colour</source>
        <translation>Colore testo</translation>
    </message>
    <message id="subtitleStyleSync">
        <source>Sync</source>
        <translation>Sincronia</translation>
    </message>
    <message id="subtitleStyleLanguage">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="subtitleDisable">
        <source>Off</source>
        <translation>Disattivati</translation>
    </message>
    <message id="subtitleEmptyTitle">
        <source>No subtitles</source>
        <translation>Nessun sottotitolo</translation>
    </message>
    <message id="subtitleEmptyMessage">
        <source>This episode has no subtitles yet.</source>
        <translation>Questo episodio non ha ancora sottotitoli.</translation>
    </message>
    <message id="subtitleTranslationFailed">
        <source>Translation failed</source>
        <translation>Traduzione non riuscita</translation>
    </message>
    <message id="subtitleTranslationMissingEpisode">
        <source>This episode cannot be translated.</source>
        <translation>Questo episodio non può essere tradotto.</translation>
    </message>
    <message id="subtitleTranslationNoSource">
        <source>No subtitle to translate from.</source>
        <translation>Nessun sottotitolo da cui tradurre.</translation>
    </message>
    <message id="subtitleTranslationNoFile">
        <source>The subtitle file is missing.</source>
        <translation>Manca il file dei sottotitoli.</translation>
    </message>
    <message id="subtitleLoadEncodingUnreadable">
        <source>The subtitle file's text encoding could not be read</source>
        <translation>Impossibile leggere la codifica del file dei sottotitoli</translation>
    </message>
    <message id="subtitleLoadFileMissing">
        <source>The subtitle file does not exist: %1</source>
        <translation>Il file dei sottotitoli non esiste: %1</translation>
    </message>
    <message id="subtitleLoadFileTooLarge">
        <source>The subtitle file is too large: %1</source>
        <translation>Il file dei sottotitoli è troppo grande: %1</translation>
    </message>
    <message id="subtitleLoadInvalidURL">
        <source>Invalid subtitle URL: %1</source>
        <translation>URL dei sottotitoli non valido: %1</translation>
    </message>
    <message id="subtitleLoadIncomplete">
        <source>The subtitle download is incomplete: %1/%2</source>
        <translation>Il download dei sottotitoli è incompleto: %1/%2</translation>
    </message>
    <message id="subtitleLoadFailedStatus">
        <source>The subtitle download failed: HTTP %1</source>
        <translation>Download dei sottotitoli non riuscito: HTTP %1</translation>
    </message>
    <message id="subtitleLoadNoData">
        <source>The subtitle download returned no data</source>
        <translation>Il download dei sottotitoli non ha restituito dati</translation>
    </message>
</context>
</TS>
