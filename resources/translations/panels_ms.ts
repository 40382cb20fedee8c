<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name></name>
    <message id="subtitleStyleTitle">
        <source>Subtitles</source>
        <translation>Sari kata</translation>
    </message>
    <message id="subtitleStyleFontSize">
        <source>Font size</source>
        <translation>Saiz fon</translation>
    </message>
    <message id="subtitleStyleHeight">
        <source>Height</source>
        <translation>Ketinggian</translation>
    </message>
    <message id="subtitleStyleTextColor">
        <source>Text colour</source>
        <translation>Warna teks</translation>
    </message>
    <message id="subtitleStyleSync">
        <source>Sync</source>
        <translation>Segerak</translation>
    </message>
    <message id="subtitleStyleLanguage">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="subtitleDisable">
        <source>Off</source>
        <translation>Tutup</translation>
    </message>
    <message id="subtitleEmptyTitle">
        <source>No subtitles</source>
        <translation>Tiada sari kata</translation>
    </message>
    <message id="subtitleEmptyMessage">
        <source>This episode has no subtitles yet.</source>
        <translation>Episod ini belum mempunyai sari kata.</translation>
    </message>
    <message id="subtitleTranslationFailed">
        <source>Translation failed</source>
        <translation>Terjemahan gagal</translation>
    </message>
    <message id="subtitleTranslationMissingEpisode">
        <source>This episode cannot be translated.</source>
        <translation>Episod ini tidak dapat diterjemahkan.</translation>
    </message>
    <message id="subtitleTranslationNoSource">
        <source>No subtitle to translate from.</source>
        <translation>Tiada sari kata sumber untuk diterjemahkan.</translation>
    </message>
    <message id="subtitleTranslationNoFile">
        <source>The subtitle file is missing.</source>
        <translation>Fail sari kata tiada.</translation>
    </message>
    <message id="subtitleLoadEncodingUnreadable">
        <source>The subtitle file's text encoding could not be read</source>
        <translation>Pengekodan teks fail sari kata tidak dapat dibaca</translation>
    </message>
    <message id="subtitleLoadFileMissing">
        <source>The subtitle file does not exist: %1</source>
        <translation>Fail sari kata tidak wujud: %1</translation>
    </message>
    <message id="subtitleLoadFileTooLarge">
        <source>The subtitle file is too large: %1</source>
        <translation>Fail sari kata terlalu besar: %1</translation>
    </message>
    <message id="subtitleLoadInvalidURL">
        <source>Invalid subtitle URL: %1</source>
        <translation>URL sari kata tidak sah: %1</translation>
    </message>
    <message id="subtitleLoadIncomplete">
        <source>The subtitle download is incomplete: %1/%2</source>
        <translation>Muat turun sari kata tidak lengkap: %1/%2</translation>
    </message>
    <message id="subtitleLoadFailedStatus">
        <source>The subtitle download failed: HTTP %1</source>
        <translation>Muat turun sari kata gagal: HTTP %1</translation>
    </message>
    <message id="subtitleLoadNoData">
        <source>The subtitle download returned no data</source>
        <translation>Muat turun sari kata tidak mengembalikan data</translation>
    </message>
</context>
</TS>
