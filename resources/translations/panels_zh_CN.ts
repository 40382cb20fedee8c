<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="subtitleStyleTitle">
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message id="subtitleStyleFontSize">
        <source>Font size</source>
        <translation>字体大小</translation>
    </message>
    <message id="subtitleStyleHeight">
        <source>Height</source>
        <translation>字幕高度</translation>
    </message>
    <message id="subtitleStyleTextColor">
        <source>Text colour</source>
        <translation>文字颜色</translation>
    </message>
    <message id="subtitleStyleSync">
        <source>Sync</source>
        <translation>字幕同步</translation>
    </message>
    <message id="subtitleStyleLanguage">
        <source>Language</source>
        <translation>字幕语言</translation>
    </message>
    <message id="subtitleDisable">
        <source>Off</source>
        <translation>关闭字幕</translation>
    </message>
    <message id="subtitleEmptyTitle">
        <source>No subtitles</source>
        <translation>暂无字幕</translation>
    </message>
    <message id="subtitleEmptyMessage">
        <source>This episode has no subtitles yet.</source>
        <translation>本集暂无可用字幕。</translation>
    </message>
    <message id="subtitleTranslationFailed">
        <source>Translation failed</source>
        <translation>翻译失败</translation>
    </message>
    <message id="subtitleTranslationMissingEpisode">
        <source>This episode cannot be translated.</source>
        <translation>缺少 videoId 或 episodeId</translation>
    </message>
    <message id="subtitleTranslationNoSource">
        <source>No subtitle to translate from.</source>
        <translation>未找到可用字幕</translation>
    </message>
    <message id="subtitleTranslationNoFile">
        <source>The subtitle file is missing.</source>
        <translation>未找到字幕文件路径</translation>
    </message>
</context>
</TS>
