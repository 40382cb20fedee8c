<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="videoDetailTotalEpisodes" numerus="yes">
        <source>%n episodes</source>
        <translation>
            <numerusform>%n Folge</numerusform>
            <numerusform>%n Folgen</numerusform>
        </translation>
    </message>
    <message id="videoDetailNoDescription">
        <source>No description yet</source>
        <translation>Noch keine Beschreibung</translation>
    </message>
    <message id="videoDetailMore">
        <source>more</source>
        <translation>mehr</translation>
    </message>
    <message id="videoDetailEpisodes">
        <source>Episodes</source>
        <translation>Folgen</translation>
    </message>
    <message id="videoDetailFavorite">
        <source>Favorite</source>
        <translation>Merken</translation>
    </message>
    <message id="videoDetailDownload">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="commonLoadingFailed">
        <source>Loading failed</source>
        <translation>Laden fehlgeschlagen</translation>
    </message>
    <message id="videoDetailCannotGetVideoId">
        <source>This show has no valid id.</source>
        <translation>Diese Serie hat keine gültige Kennung.</translation>
    </message>
    <message id="resolutionTitle">
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message id="videoDetailOfflineFallbackToOnlineToast">
        <source>The downloaded copy could not be played; playing online instead</source>
        <translation>Die Download-Kopie ließ sich nicht abspielen – es wird online abgespielt</translation>
    </message>
    <message id="videoDetailResolutionOffline">
        <source>%1 (offline)</source>
        <translation>%1 (offline)</translation>
    </message>
    <message id="videoDetailShowInfoUnavailable">
        <source>Could not get the show's information.</source>
        <translation>Die Angaben zur Serie konnten nicht abgerufen werden.</translation>
    </message>
</context>
</TS>
