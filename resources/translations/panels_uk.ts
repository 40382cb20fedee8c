<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name></name>
    <message id="subtitleStyleTitle">
        <source>Subtitles</source>
        <translation>Субтитри</translation>
    </message>
    <message id="subtitleStyleFontSize">
        <source>Font size</source>
        <translation>Розмір шрифту</translation>
    </message>
    <message id="subtitleStyleHeight">
        <source>Height</source>
        <translation>Висота</translation>
    </message>
    <message id="subtitleStyleTextColor">
        <source>Text colour</source>
        <translation>Колір тексту</translation>
    </message>
    <message id="subtitleStyleSync">
        <source>Sync</source>
        <translation>Синхронізація</translation>
    </message>
    <message id="subtitleStyleLanguage">
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message id="subtitleDisable">
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message id="subtitleEmptyTitle">
        <source>No subtitles</source>
        <translation>Немає субтитрів</translation>
    </message>
    <message id="subtitleEmptyMessage">
        <source>This episode has no subtitles yet.</source>
        <translation>Для цієї серії ще немає субтитрів.</translation>
    </message>
    <message id="subtitleTranslationFailed">
        <source>Translation failed</source>
        <translation>Не вдалося перекласти</translation>
    </message>
    <message id="subtitleTranslationMissingEpisode">
        <source>This episode cannot be translated.</source>
        <translation>Цю серію неможливо перекласти.</translation>
    </message>
    <message id="subtitleTranslationNoSource">
        <source>No subtitle to translate from.</source>
        <translation>Немає субтитрів для перекладу.</translation>
    </message>
    <message id="subtitleTranslationNoFile">
        <source>The subtitle file is missing.</source>
        <translation>Файл субтитрів відсутній.</translation>
    </message>
</context>
</TS>
