<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
    <message id="subtitleStyleTitle">
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
    <message id="subtitleStyleFontSize">
        <source>Font size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message id="subtitleStyleHeight">
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message id="subtitleStyleTextColor">
        <source>Text colour</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message id="subtitleStyleSync">
        <source>Sync</source>
        <translation>Synchronizacja</translation>
    </message>
    <message id="subtitleStyleLanguage">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="subtitleDisable">
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message id="subtitleEmptyTitle">
        <source>No subtitles</source>
        <translation>Brak napisów</translation>
    </message>
    <message id="subtitleEmptyMessage">
        <source>This episode has no subtitles yet.</source>
        <translation>Ten odcinek nie ma jeszcze napisów.</translation>
    </message>
    <message id="subtitleTranslationFailed">
        <source>Translation failed</source>
        <translation>Tłumaczenie nie powiodło się</translation>
    </message>
    <message id="subtitleTranslationMissingEpisode">
        <source>This episode cannot be translated.</source>
        <translation>Tego odcinka nie można przetłumaczyć.</translation>
    </message>
    <message id="subtitleTranslationNoSource">
        <source>No subtitle to translate from.</source>
        <translation>Brak napisów do przetłumaczenia.</translation>
    </message>
    <message id="subtitleTranslationNoFile">
        <source>The subtitle file is missing.</source>
        <translation>Brak pliku napisów.</translation>
    </message>
</context>
</TS>
