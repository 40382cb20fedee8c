<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="subtitleStyleTitle">
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message id="subtitleStyleFontSize">
        <source>Font size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message id="subtitleStyleHeight">
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message id="subtitleStyleTextColor">
        <source>Text colour</source>
        <translation>Цвет текста</translation>
    </message>
    <message id="subtitleStyleSync">
        <source>Sync</source>
        <translation>Синхронизация</translation>
    </message>
    <message id="subtitleStyleLanguage">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="subtitleDisable">
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message id="subtitleEmptyTitle">
        <source>No subtitles</source>
        <translation>Нет субтитров</translation>
    </message>
    <message id="subtitleEmptyMessage">
        <source>This episode has no subtitles yet.</source>
        <translation>У этой серии пока нет субтитров.</translation>
    </message>
    <message id="subtitleTranslationFailed">
        <source>Translation failed</source>
        <translation>Ошибка перевода</translation>
    </message>
    <message id="subtitleTranslationMissingEpisode">
        <source>This episode cannot be translated.</source>
        <translation>Эту серию нельзя перевести.</translation>
    </message>
    <message id="subtitleTranslationNoSource">
        <source>No subtitle to translate from.</source>
        <translation>Нет субтитров для перевода.</translation>
    </message>
    <message id="subtitleTranslationNoFile">
        <source>The subtitle file is missing.</source>
        <translation>Файл субтитров отсутствует.</translation>
    </message>
</context>
</TS>
