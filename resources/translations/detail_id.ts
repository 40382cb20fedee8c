<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name></name>
    <message id="videoDetailTotalEpisodes" numerus="yes">
        <source>%n episodes</source>
        <translation>
            <numerusform>%n episode</numerusform>
        </translation>
    </message>
    <message id="videoDetailNoDescription">
        <source>No description yet</source>
        <translation>Belum ada deskripsi</translation>
    </message>
    <message id="videoDetailMore">
        <source>more</source>
        <translation>selengkapnya</translation>
    </message>
    <message id="videoDetailEpisodes">
        <source>Episodes</source>
        <translation>Episode</translation>
    </message>
    <message id="videoDetailFavorite">
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message id="videoDetailDownload">
        <source>Download</source>
        <translation>Unduh</translation>
    </message>
    <message id="commonLoadingFailed">
        <source>Loading failed</source>
        <translation>Gagal memuat</translation>
    </message>
    <message id="videoDetailCannotGetVideoId">
        <source>This show has no valid id.</source>
        <translation>Serial ini tidak memiliki ID yang valid.</translation>
    </message>
    <message id="resolutionTitle">
        <source>Resolution</source>
        <translation>Resolusi</translation>
    </message>
    <message id="videoDetailOfflineFallbackToOnlineToast">
        <source>The downloaded copy could not be played; playing online instead</source>
        <translation>Salinan unduhan tidak dapat diputar; diputar secara online</translation>
    </message>
    <message id="videoDetailResolutionOffline">
        <source>%1 (offline)</source>
        <translation>%1 (offline)</translation>
    </message>
    <message id="videoDetailShowInfoUnavailable">
        <source>Could not get the show's information.</source>
        <translation>Tidak dapat mengambil informasi acara.</translation>
    </message>
</context>
</TS>
