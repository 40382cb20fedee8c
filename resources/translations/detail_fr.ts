<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="videoDetailTotalEpisodes" numerus="yes">
        <source>%n episodes</source>
        <translation>
            <numerusform>%n épisode</numerusform>
            <numerusform>%n épisodes</numerusform>
        </translation>
    </message>
    <message id="videoDetailNoDescription">
        <source>No description yet</source>
        <translation>Pas encore de description</translation>
    </message>
    <message id="videoDetailMore">
        <source>more</source>
        <translation>plus</translation>
    </message>
    <message id="videoDetailEpisodes">
        <source>Episodes</source>
        <translation>Épisodes</translation>
    </message>
    <message id="videoDetailFavorite">
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message id="videoDetailDownload">
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message id="commonLoadingFailed">
        <source>Loading failed</source>
        <translation>Échec du chargement</translation>
    </message>
    <message id="videoDetailCannotGetVideoId">
        <source>This show has no valid id.</source>
        <translation>Cette série n’a pas d’identifiant valide.</translation>
    </message>
    <message id="resolutionTitle">
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message id="videoDetailOfflineFallbackToOnlineToast">
        <source>The downloaded copy could not be played; playing online instead</source>
        <translation>Impossible de lire la copie téléchargée ; lecture en ligne</translation>
    </message>
    <message id="videoDetailResolutionOffline">
        <source>%1 (offline)</source>
        <translation>%1 (hors ligne)</translation>
    </message>
    <message id="videoDetailShowInfoUnavailable">
        <source>Could not get the show's information.</source>
        <translation>Impossible d'obtenir les informations de la série.</translation>
    </message>
</context>
</TS>
