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
    <message id="subtitleLoadEncodingUnreadable">
        <source>The subtitle file's text encoding could not be read</source>
        <translation>ไม่สามารถอ่านการเข้ารหัสข้อความของไฟล์คำบรรยายได้</translation>
    </message>
    <message id="subtitleLoadFileMissing">
        <source>The subtitle file does not exist: %1</source>
        <translation>ไม่มีไฟล์คำบรรยาย: %1</translation>
    </message>
    <message id="subtitleLoadFileTooLarge">
        <source>The subtitle file is too large: %1</source>
        <translation>ไฟล์คำบรรยายใหญ่เกินไป: %1</translation>
    </message>
    <message id="subtitleLoadInvalidURL">
        <source>Invalid subtitle URL: %1</source>
        <translation>URL คำบรรยายไม่ถูกต้อง: %1</translation>
    </message>
    <message id="subtitleLoadIncomplete">
        <source>The subtitle download is incomplete: %1/%2</source>
        <translation>การดาวน์โหลดคำบรรยายไม่สมบูรณ์: %1/%2</translation>
    </message>
    <message id="subtitleLoadFailedStatus">
        <source>The subtitle download failed: HTTP %1</source>
        <translation>ดาวน์โหลดคำบรรยายล้มเหลว: HTTP %1</translation>
    </message>
    <message id="subtitleLoadNoData">
        <source>The subtitle download returned no data</source>
        <translation>การดาวน์โหลดคำบรรยายไม่มีข้อมูลส่งกลับมา</translation>
    </message>
</context>
</TS>
