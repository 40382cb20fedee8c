<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>panels</name>
    <message id="subtitleStyleTitle">
        <source>Subtitles</source>
        <translation>Subtitles</translation>
    </message>
    <message id="subtitleStyleFontSize">
        <source>Font size</source>
        <translation>Font size</translation>
    </message>
    <message id="subtitleStyleHeight">
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message id="subtitleStyleTextColor">
        <source>Text colour</source>
        <translation>Text colour</translation>
    </message>
    <message id="subtitleStyleSync">
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message id="subtitleStyleLanguage">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="subtitleDisable">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="subtitleEmptyTitle">
        <source>No subtitles</source>
        <translation>No subtitles</translation>
    </message>
    <message id="subtitleEmptyMessage">
        <source>This episode has no subtitles yet.</source>
        <translation>This episode has no subtitles yet.</translation>
    </message>
</context>
</TS>
