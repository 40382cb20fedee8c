<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="subtitleStyleTitle">
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message id="subtitleStyleFontSize">
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message id="subtitleStyleHeight">
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message id="subtitleStyleTextColor">
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message id="subtitleStyleSync">
        <source>Sync</source>
        <translation>Synchronisierung</translation>
    </message>
    <message id="subtitleStyleLanguage">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="subtitleDisable">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="subtitleEmptyTitle">
        <source>No subtitles</source>
        <translation>Keine Untertitel</translation>
    </message>
    <message id="subtitleEmptyMessage">
        <source>This episode has no subtitles yet.</source>
        <translation>Für diese Folge gibt es noch keine Untertitel.</translation>
    </message>
    <message id="subtitleTranslationFailed">
        <source>Translation failed</source>
        <translation>Übersetzung fehlgeschlagen</translation>
    </message>
    <message id="subtitleTranslationMissingEpisode">
        <source>This episode cannot be translated.</source>
        <translation>Diese Folge kann nicht übersetzt werden.</translation>
    </message>
    <message id="subtitleTranslationNoSource">
        <source>No subtitle to translate from.</source>
        <translation>Kein Untertitel als Vorlage vorhanden.</translation>
    </message>
    <message id="subtitleTranslationNoFile">
        <source>The subtitle file is missing.</source>
        <translation>Die Untertiteldatei fehlt.</translation>
    </message>
</context>
</TS>
