<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>panels</name>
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
</context>
</TS>
