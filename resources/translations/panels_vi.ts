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
    <message id="subtitleLoadEncodingUnreadable">
        <source>The subtitle file's text encoding could not be read</source>
        <translation>Không thể đọc bảng mã văn bản của tệp phụ đề</translation>
    </message>
    <message id="subtitleLoadFileMissing">
        <source>The subtitle file does not exist: %1</source>
        <translation>Tệp phụ đề không tồn tại: %1</translation>
    </message>
    <message id="subtitleLoadFileTooLarge">
        <source>The subtitle file is too large: %1</source>
        <translation>Tệp phụ đề quá lớn: %1</translation>
    </message>
    <message id="subtitleLoadInvalidURL">
        <source>Invalid subtitle URL: %1</source>
        <translation>URL phụ đề không hợp lệ: %1</translation>
    </message>
    <message id="subtitleLoadIncomplete">
        <source>The subtitle download is incomplete: %1/%2</source>
        <translation>Tải phụ đề chưa hoàn tất: %1/%2</translation>
    </message>
    <message id="subtitleLoadFailedStatus">
        <source>The subtitle download failed: HTTP %1</source>
        <translation>Tải phụ đề thất bại: HTTP %1</translation>
    </message>
    <message id="subtitleLoadNoData">
        <source>The subtitle download returned no data</source>
        <translation>Tải phụ đề không trả về dữ liệu</translation>
    </message>
</context>
</TS>
