<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="videoDetailTotalEpisodes" numerus="yes">
        <source>%n episodes</source>
        <translation>
            <numerusform>%n bölüm</numerusform>
        </translation>
    </message>
    <message id="videoDetailNoDescription">
        <source>No description yet</source>
        <translation>Henüz açıklama yok</translation>
    </message>
    <message id="videoDetailMore">
        <source>more</source>
        <translation>daha fazla</translation>
    </message>
    <message id="videoDetailEpisodes">
        <source>Episodes</source>
        <translation>Bölümler</translation>
    </message>
    <message id="videoDetailFavorite">
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message id="videoDetailDownload">
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message id="commonLoadingFailed">
        <source>Loading failed</source>
        <translation>Yüklenemedi</translation>
    </message>
    <message id="videoDetailCannotGetVideoId">
        <source>This show has no valid id.</source>
        <translation>Bu dizinin geçerli bir kimliği yok.</translation>
    </message>
    <message id="resolutionTitle">
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message id="videoDetailOfflineFallbackToOnlineToast">
        <source>The downloaded copy could not be played; playing online instead</source>
        <translation>İndirilen kopya oynatılamadı; çevrimiçi oynatılıyor</translation>
    </message>
    <message id="videoDetailResolutionOffline">
        <source>%1 (offline)</source>
        <translation>%1 (çevrimdışı)</translation>
    </message>
    <message id="videoDetailShowInfoUnavailable">
        <source>Could not get the show's information.</source>
        <translation>Dizinin bilgileri alınamadı.</translation>
    </message>
</context>
</TS>
