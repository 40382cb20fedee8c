<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
    <message id="subtitleStyleTitle">
        <source>Subtitles</source>
        <translation>Ondertitels</translation>
    </message>
    <message id="subtitleStyleFontSize">
        <source>Font size</source>
        <translation>Tekstgrootte</translation>
    </message>
    <message id="subtitleStyleHeight">
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message id="subtitleStyleTextColor">
        <source>Text colour</source>
        <translation>Tekstkleur</translation>
    </message>
    <message id="subtitleStyleSync">
        <source>Sync</source>
        <translation>Synchronisatie</translation>
    </message>
    <message id="subtitleStyleLanguage">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="subtitleDisable">
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message id="subtitleEmptyTitle">
        <source>No subtitles</source>
        <translation>Geen ondertitels</translation>
    </message>
    <message id="subtitleEmptyMessage">
        <source>This episode has no subtitles yet.</source>
        <translation>Deze aflevering heeft nog geen ondertitels.</translation>
    </message>
    <message id="subtitleTranslationFailed">
        <source>Translation failed</source>
        <translation>Vertalen mislukt</translation>
    </message>
    <message id="subtitleTranslationMissingEpisode">
        <source>This episode cannot be translated.</source>
        <translation>Deze aflevering kan niet worden vertaald.</translation>
    </message>
    <message id="subtitleTranslationNoSource">
        <source>No subtitle to translate from.</source>
        <translation>Geen ondertitel om uit te vertalen.</translation>
    </message>
    <message id="subtitleTranslationNoFile">
        <source>The subtitle file is missing.</source>
        <translation>Het ondertitelbestand ontbreekt.</translation>
    </message>
</context>
</TS>
