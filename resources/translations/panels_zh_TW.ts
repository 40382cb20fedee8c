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
    <message id="subtitleLoadEncodingUnreadable">
        <source>The subtitle file's text encoding could not be read</source>
        <translation>無法解析字幕檔案編碼</translation>
    </message>
    <message id="subtitleLoadFileMissing">
        <source>The subtitle file does not exist: %1</source>
        <translation>字幕檔案不存在：%1</translation>
    </message>
    <message id="subtitleLoadFileTooLarge">
        <source>The subtitle file is too large: %1</source>
        <translation>字幕檔案過大：%1</translation>
    </message>
    <message id="subtitleLoadInvalidURL">
        <source>Invalid subtitle URL: %1</source>
        <translation>無效的字幕網址：%1</translation>
    </message>
    <message id="subtitleLoadIncomplete">
        <source>The subtitle download is incomplete: %1/%2</source>
        <translation>字幕下載不完整：%1/%2</translation>
    </message>
    <message id="subtitleLoadFailedStatus">
        <source>The subtitle download failed: HTTP %1</source>
        <translation>字幕下載失敗：HTTP %1</translation>
    </message>
    <message id="subtitleLoadNoData">
        <source>The subtitle download returned no data</source>
        <translation>字幕下載無資料</translation>
    </message>
</context>
</TS>
