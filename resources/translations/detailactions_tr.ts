<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="subtitleSelectionTitle">
        <source>Subtitles</source>
        <translation>Altyazı</translation>
    </message>
    <message id="playbackSpeedTitle">
        <source>Playback speed</source>
        <translation>Oynatma hızı</translation>
    </message>
    <message id="pipTitle">
        <source>Picture in picture</source>
        <translation>Resim içinde resim</translation>
    </message>
    <message id="feedbackTitle">
        <source>Feedback</source>
        <translation>Geri bildirim</translation>
    </message>
    <message id="alertInfo">
        <source>Notice</source>
        <translation>Bilgi</translation>
    </message>
    <message id="pipNotSupported">
        <source>Picture in picture is not available right now.</source>
        <translation>Resim içinde resim şu anda kullanılamıyor.</translation>
    </message>
    <message id="subtitleTrySearchOtherVersions">
        <source>Search other versions</source>
        <translation>Diğer sürümleri ara</translation>
    </message>
    <message id="favoritesAddSuccess">
        <source>Added to favorites</source>
        <translation>Favorilere eklendi</translation>
    </message>
    <message id="favoritesRemoveSuccess">
        <source>Removed from favorites</source>
        <translation>Favorilerden çıkarıldı</translation>
    </message>
    <message id="episodeOrderAscending">
        <source>Ascending</source>
        <translation>Artan</translation>
    </message>
    <message id="episodeOrderDescending">
        <source>Descending</source>
        <translation>Azalan</translation>
    </message>
    <message id="relatedRecommend">
        <source>Recommended for you</source>
        <translation>Sana önerilenler</translation>
    </message>
    <message id="relatedSeries">
        <source>From the same series</source>
        <translation>Aynı seriden</translation>
    </message>
    <message id="relatedSimilar">
        <source>Similar shows</source>
        <translation>Benzer diziler</translation>
    </message>
    <message id="relatedI18n">
        <source>Other language versions</source>
        <translation>Diğer dillerde</translation>
    </message>
    <message id="videoDetailDescription">
        <source>Description</source>
        <translation>Özet</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message id="videoDetailMenu">
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
</context>
</TS>
