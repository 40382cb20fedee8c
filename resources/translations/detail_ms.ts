<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name></name>
    <message id="videoDetailTotalEpisodes" numerus="yes">
        <source>%n episodes</source>
        <translation>
            <numerusform>%n episod</numerusform>
        </translation>
    </message>
    <message id="videoDetailNoDescription">
        <source>No description yet</source>
        <translation>Belum ada penerangan</translation>
    </message>
    <message id="videoDetailMore">
        <source>more</source>
        <translation>lagi</translation>
    </message>
    <message id="videoDetailEpisodes">
        <source>Episodes</source>
        <translation>Episod</translation>
    </message>
    <message id="videoDetailFavorite">
        <source>Favorite</source>
        <translation>Kegemaran</translation>
    </message>
    <message id="videoDetailDownload">
        <source>Download</source>
        <translation>Muat turun</translation>
    </message>
    <message id="commonLoadingFailed">
        <source>Loading failed</source>
        <translation>Gagal dimuatkan</translation>
    </message>
    <message id="videoDetailCannotGetVideoId">
        <source>This show has no valid id.</source>
        <translation>Rancangan ini tiada ID yang sah.</translation>
    </message>
    <message id="resolutionTitle">
        <source>Resolution</source>
        <translation>Resolusi</translation>
    </message>
    <message id="videoDetailOfflineFallbackToOnlineToast">
        <source>The downloaded copy could not be played; playing online instead</source>
        <translation>Salinan muat turun tidak dapat dimainkan; dimainkan dalam talian</translation>
    </message>
    <message id="videoDetailResolutionOffline">
        <source>%1 (offline)</source>
        <translation>%1 (luar talian)</translation>
    </message>
    <message id="videoDetailShowInfoUnavailable">
        <source>Could not get the show's information.</source>
        <translation>Tidak dapat mendapatkan maklumat rancangan.</translation>
    </message>
</context>
</TS>
