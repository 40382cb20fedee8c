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
    <message id="subtitleLoadEncodingUnreadable">
        <source>The subtitle file's text encoding could not be read</source>
        <translation>Nie udało się odczytać kodowania pliku napisów</translation>
    </message>
    <message id="subtitleLoadFileMissing">
        <source>The subtitle file does not exist: %1</source>
        <translation>Plik napisów nie istnieje: %1</translation>
    </message>
    <message id="subtitleLoadFileTooLarge">
        <source>The subtitle file is too large: %1</source>
        <translation>Plik napisów jest za duży: %1</translation>
    </message>
    <message id="subtitleLoadInvalidURL">
        <source>Invalid subtitle URL: %1</source>
        <translation>Nieprawidłowy adres URL napisów: %1</translation>
    </message>
    <message id="subtitleLoadIncomplete">
        <source>The subtitle download is incomplete: %1/%2</source>
        <translation>Pobieranie napisów jest niekompletne: %1/%2</translation>
    </message>
    <message id="subtitleLoadFailedStatus">
        <source>The subtitle download failed: HTTP %1</source>
        <translation>Pobieranie napisów nie powiodło się: HTTP %1</translation>
    </message>
    <message id="subtitleLoadNoData">
        <source>The subtitle download returned no data</source>
        <translation>Pobieranie napisów nie zwróciło danych</translation>
    </message>
</context>
</TS>
