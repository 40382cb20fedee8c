<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
    <message id="videoDetailTotalEpisodes" numerus="yes">
        <source>%n episodes</source>
        <translation>
            <numerusform>%n aflevering</numerusform>
            <numerusform>%n afleveringen</numerusform>
        </translation>
    </message>
    <message id="videoDetailNoDescription">
        <source>No description yet</source>
        <translation>Nog geen beschrijving</translation>
    </message>
    <message id="videoDetailMore">
        <source>more</source>
        <translation>meer</translation>
    </message>
    <message id="videoDetailEpisodes">
        <source>Episodes</source>
        <translation>Afleveringen</translation>
    </message>
    <message id="videoDetailFavorite">
        <source>Favorite</source>
        <translation>Favoriet</translation>
    </message>
    <message id="videoDetailDownload">
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message id="commonLoadingFailed">
        <source>Loading failed</source>
        <translation>Laden mislukt</translation>
    </message>
    <message id="videoDetailCannotGetVideoId">
        <source>This show has no valid id.</source>
        <translation>Deze serie heeft geen geldige ID.</translation>
    </message>
    <message id="resolutionTitle">
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message id="videoDetailOfflineFallbackToOnlineToast">
        <source>The downloaded copy could not be played; playing online instead</source>
        <translation>De download kon niet worden afgespeeld; er wordt online afgespeeld</translation>
    </message>
    <message id="videoDetailResolutionOffline">
        <source>%1 (offline)</source>
        <translation>%1 (offline)</translation>
    </message>
    <message id="videoDetailShowInfoUnavailable">
        <source>Could not get the show's information.</source>
        <translation>De gegevens van de serie konden niet worden opgehaald.</translation>
    </message>
</context>
</TS>
