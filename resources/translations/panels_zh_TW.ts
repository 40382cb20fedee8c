<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message id="subtitleStyleTitle">
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message id="subtitleStyleFontSize">
        <source>Font size</source>
        <translation>字體大小</translation>
    </message>
    <message id="subtitleStyleHeight">
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message id="subtitleStyleTextColor">
        <source>Text colour</source>
        <translation>文字顏色</translation>
    </message>
    <message id="subtitleStyleSync">
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message id="subtitleStyleLanguage">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="subtitleDisable">
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message id="subtitleEmptyTitle">
        <source>No subtitles</source>
        <translation>沒有字幕</translation>
    </message>
    <message id="subtitleEmptyMessage">
        <source>This episode has no subtitles yet.</source>
        <translation>本集暫無字幕。</translation>
    </message>
    <message id="subtitleTranslationFailed">
        <source>Translation failed</source>
        <translation>翻譯失敗</translation>
    </message>
    <message id="subtitleTranslationMissingEpisode">
        <source>This episode cannot be translated.</source>
        <translation>本集無法翻譯。</translation>
    </message>
    <message id="subtitleTranslationNoSource">
        <source>No subtitle to translate from.</source>
        <translation>沒有可供翻譯的字幕。</translation>
    </message>
    <message id="subtitleTranslationNoFile">
        <source>The subtitle file is missing.</source>
        <translation>找不到字幕檔案。</translation>
    </message>
</context>
</TS>
