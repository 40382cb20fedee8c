<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name></name>
    <message id="subtitleStyleTitle">
        <source>Subtitles</source>
        <translation>คำบรรยาย</translation>
    </message>
    <message id="subtitleStyleFontSize">
        <source>Font size</source>
        <translation>ขนาดตัวอักษร</translation>
    </message>
    <message id="subtitleStyleHeight">
        <source>Height</source>
        <translation>ความสูง</translation>
    </message>
    <message id="subtitleStyleTextColor">
        <source>Text colour</source>
        <translation>สีตัวอักษร</translation>
    </message>
    <message id="subtitleStyleSync">
        <source>Sync</source>
        <translation>ซิงค์</translation>
    </message>
    <message id="subtitleStyleLanguage">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="subtitleDisable">
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message id="subtitleEmptyTitle">
        <source>No subtitles</source>
        <translation>ไม่มีคำบรรยาย</translation>
    </message>
    <message id="subtitleEmptyMessage">
        <source>This episode has no subtitles yet.</source>
        <translation>ตอนนี้ยังไม่มีคำบรรยาย</translation>
    </message>
    <message id="subtitleTranslationFailed">
        <source>Translation failed</source>
        <translation>แปลไม่สำเร็จ</translation>
    </message>
    <message id="subtitleTranslationMissingEpisode">
        <source>This episode cannot be translated.</source>
        <translation>ไม่สามารถแปลตอนนี้ได้</translation>
    </message>
    <message id="subtitleTranslationNoSource">
        <source>No subtitle to translate from.</source>
        <translation>ไม่มีคำบรรยายต้นฉบับสำหรับแปล</translation>
    </message>
    <message id="subtitleTranslationNoFile">
        <source>The subtitle file is missing.</source>
        <translation>ไม่พบไฟล์คำบรรยาย</translation>
    </message>
</context>
</TS>
