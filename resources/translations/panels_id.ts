<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name></name>
    <message id="subtitleStyleTitle">
        <source>Subtitles</source>
        <translation>Subtitel</translation>
    </message>
    <message id="subtitleStyleFontSize">
        <source>Font size</source>
        <translation>Ukuran huruf</translation>
    </message>
    <message id="subtitleStyleHeight">
        <source>Height</source>
        <translation>Posisi</translation>
    </message>
    <message id="subtitleStyleTextColor">
        <source>Text colour</source>
        <translation>Warna teks</translation>
    </message>
    <message id="subtitleStyleSync">
        <source>Sync</source>
        <translation>Sinkron</translation>
    </message>
    <message id="subtitleStyleLanguage">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="subtitleDisable">
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message id="subtitleEmptyTitle">
        <source>No subtitles</source>
        <translation>Tidak ada subtitel</translation>
    </message>
    <message id="subtitleEmptyMessage">
        <source>This episode has no subtitles yet.</source>
        <translation>Episode ini belum memiliki subtitel.</translation>
    </message>
    <message id="subtitleTranslationFailed">
        <source>Translation failed</source>
        <translation>Terjemahan gagal</translation>
    </message>
    <message id="subtitleTranslationMissingEpisode">
        <source>This episode cannot be translated.</source>
        <translation>Episode ini tidak dapat diterjemahkan.</translation>
    </message>
    <message id="subtitleTranslationNoSource">
        <source>No subtitle to translate from.</source>
        <translation>Tidak ada subtitel sumber untuk diterjemahkan.</translation>
    </message>
    <message id="subtitleTranslationNoFile">
        <source>The subtitle file is missing.</source>
        <translation>File subtitel tidak ditemukan.</translation>
    </message>
</context>
</TS>
