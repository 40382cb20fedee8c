<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name></name>
    <message id="subtitleStyleTitle">
        <source>Subtitles</source>
        <translation>Phụ đề</translation>
    </message>
    <message id="subtitleStyleFontSize">
        <source>Font size</source>
        <translation>Cỡ chữ</translation>
    </message>
    <message id="subtitleStyleHeight">
        <source>Height</source>
        <translation>Độ cao</translation>
    </message>
    <message id="subtitleStyleTextColor">
        <source>Text colour</source>
        <translation>Màu chữ</translation>
    </message>
    <message id="subtitleStyleSync">
        <source>Sync</source>
        <translation>Đồng bộ</translation>
    </message>
    <message id="subtitleStyleLanguage">
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="subtitleDisable">
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message id="subtitleEmptyTitle">
        <source>No subtitles</source>
        <translation>Không có phụ đề</translation>
    </message>
    <message id="subtitleEmptyMessage">
        <source>This episode has no subtitles yet.</source>
        <translation>Tập này chưa có phụ đề.</translation>
    </message>
    <message id="subtitleTranslationFailed">
        <source>Translation failed</source>
        <translation>Dịch không thành công</translation>
    </message>
    <message id="subtitleTranslationMissingEpisode">
        <source>This episode cannot be translated.</source>
        <translation>Không thể dịch tập này.</translation>
    </message>
    <message id="subtitleTranslationNoSource">
        <source>No subtitle to translate from.</source>
        <translation>Không có phụ đề gốc để dịch.</translation>
    </message>
    <message id="subtitleTranslationNoFile">
        <source>The subtitle file is missing.</source>
        <translation>Thiếu tệp phụ đề.</translation>
    </message>
</context>
</TS>
