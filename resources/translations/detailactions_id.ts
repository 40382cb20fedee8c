<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name></name>
    <message id="subtitleSelectionTitle">
        <source>Subtitles</source>
        <translation>Subtitel</translation>
    </message>
    <message id="playbackSpeedTitle">
        <source>Playback speed</source>
        <translation>Kecepatan putar</translation>
    </message>
    <message id="pipTitle">
        <source>Picture in picture</source>
        <translation>Gambar dalam gambar</translation>
    </message>
    <message id="feedbackTitle">
        <source>Feedback</source>
        <translation>Masukan</translation>
    </message>
    <message id="alertInfo">
        <source>Notice</source>
        <translation>Pemberitahuan</translation>
    </message>
    <message id="pipNotSupported">
        <source>Picture in picture is not available right now.</source>
        <translation>Gambar dalam gambar sedang tidak tersedia.</translation>
    </message>
    <message id="subtitleTrySearchOtherVersions">
        <source>Search other versions</source>
        <translation>Cari versi lain</translation>
    </message>
    <message id="favoritesAddSuccess">
        <source>Added to favorites</source>
        <translation>Ditambahkan ke favorit</translation>
    </message>
    <message id="favoritesRemoveSuccess">
        <source>Removed from favorites</source>
        <translation>Dihapus dari favorit</translation>
    </message>
    <message id="episodeOrderAscending">
        <source>Ascending</source>
        <translation>Urut naik</translation>
    </message>
    <message id="episodeOrderDescending">
        <source>Descending</source>
        <translation>Urut turun</translation>
    </message>
    <message id="relatedRecommend">
        <source>Recommended for you</source>
        <translation>Rekomendasi untukmu</translation>
    </message>
    <message id="relatedSeries">
        <source>From the same series</source>
        <translation>Dari seri yang sama</translation>
    </message>
    <message id="relatedSimilar">
        <source>Similar shows</source>
        <translation>Serial serupa</translation>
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
        <translation>Lainnya</translation>
    </message>
</context>
</TS>
