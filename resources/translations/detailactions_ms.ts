<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name></name>
    <message id="subtitleSelectionTitle">
        <source>Subtitles</source>
        <translation>Sari kata</translation>
    </message>
    <message id="playbackSpeedTitle">
        <source>Playback speed</source>
        <translation>Kelajuan main</translation>
    </message>
    <message id="pipTitle">
        <source>Picture in picture</source>
        <translation>Gambar dalam gambar</translation>
    </message>
    <message id="feedbackTitle">
        <source>Feedback</source>
        <translation>Maklum balas</translation>
    </message>
    <message id="alertInfo">
        <source>Notice</source>
        <translation>Makluman</translation>
    </message>
    <message id="pipNotSupported">
        <source>Picture in picture is not available right now.</source>
        <translation>Gambar dalam gambar tidak tersedia sekarang.</translation>
    </message>
    <message id="subtitleTrySearchOtherVersions">
        <source>Search other versions</source>
        <translation>Cari versi lain</translation>
    </message>
    <message id="favoritesAddSuccess">
        <source>Added to favorites</source>
        <translation>Ditambah ke kegemaran</translation>
    </message>
    <message id="favoritesRemoveSuccess">
        <source>Removed from favorites</source>
        <translation>Dibuang daripada kegemaran</translation>
    </message>
    <message id="episodeOrderAscending">
        <source>Ascending</source>
        <translation>Menaik</translation>
    </message>
    <message id="episodeOrderDescending">
        <source>Descending</source>
        <translation>Menurun</translation>
    </message>
    <message id="relatedRecommend">
        <source>Recommended for you</source>
        <translation>Disyorkan untuk anda</translation>
    </message>
    <message id="relatedSeries">
        <source>From the same series</source>
        <translation>Dari siri yang sama</translation>
    </message>
    <message id="relatedSimilar">
        <source>Similar shows</source>
        <translation>Rancangan serupa</translation>
    </message>
    <message id="relatedI18n">
        <source>Other language versions</source>
        <translation>Versi bahasa lain</translation>
    </message>
    <message id="videoDetailDescription">
        <source>Description</source>
        <translation>Sinopsis</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message id="videoDetailMenu">
        <source>More</source>
        <translation>Lagi</translation>
    </message>
</context>
</TS>
