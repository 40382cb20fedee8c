<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="videoDetailTotalEpisodes" numerus="yes">
        <source>%n episodes</source>
        <translation>
            <numerusform>%n episodio</numerusform>
            <numerusform>%n episodi</numerusform>
        </translation>
    </message>
    <message id="videoDetailNoDescription">
        <source>No description yet</source>
        <translation>Nessuna descrizione</translation>
    </message>
    <message id="videoDetailMore">
        <source>more</source>
        <translation>altro</translation>
    </message>
    <message id="videoDetailEpisodes">
        <source>Episodes</source>
        <translation>Episodi</translation>
    </message>
    <message id="videoDetailFavorite">
        <source>Favorite</source>
        <translation>Preferito</translation>
    </message>
    <message id="videoDetailDownload">
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message id="commonLoadingFailed">
        <source>Loading failed</source>
        <translation>Caricamento non riuscito</translation>
    </message>
    <message id="videoDetailCannotGetVideoId">
        <source>This show has no valid id.</source>
        <translation>Questa serie non ha un ID valido.</translation>
    </message>
    <message id="resolutionTitle">
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message id="videoDetailOfflineFallbackToOnlineToast">
        <source>The downloaded copy could not be played; playing online instead</source>
        <translation>Impossibile riprodurre la copia scaricata; riproduzione online</translation>
    </message>
    <message id="videoDetailResolutionOffline">
        <source>%1 (offline)</source>
        <translation>%1 (offline)</translation>
    </message>
    <message id="videoDetailShowInfoUnavailable">
        <source>Could not get the show's information.</source>
        <translation>Impossibile ottenere le informazioni sulla serie.</translation>
    </message>
</context>
</TS>
