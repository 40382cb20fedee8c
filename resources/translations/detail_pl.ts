<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
    <message id="videoDetailTotalEpisodes" numerus="yes">
        <source>%n episodes</source>
        <translation>
            <numerusform>%n odcinek</numerusform>
            <numerusform>%n odcinki</numerusform>
            <numerusform>%n odcinków</numerusform>
        </translation>
    </message>
    <message id="videoDetailNoDescription">
        <source>No description yet</source>
        <translation>Brak opisu</translation>
    </message>
    <message id="videoDetailMore">
        <source>more</source>
        <translation>więcej</translation>
    </message>
    <message id="videoDetailEpisodes">
        <source>Episodes</source>
        <translation>Odcinki</translation>
    </message>
    <message id="videoDetailFavorite">
        <source>Favorite</source>
        <translation>Ulubione</translation>
    </message>
    <message id="videoDetailDownload">
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message id="commonLoadingFailed">
        <source>Loading failed</source>
        <translation>Nie udało się wczytać</translation>
    </message>
    <message id="videoDetailCannotGetVideoId">
        <source>This show has no valid id.</source>
        <translation>Ten serial nie ma prawidłowego identyfikatora.</translation>
    </message>
    <message id="resolutionTitle">
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message id="videoDetailOfflineFallbackToOnlineToast">
        <source>The downloaded copy could not be played; playing online instead</source>
        <translation>Nie udało się odtworzyć pobranej kopii; odtwarzanie online</translation>
    </message>
    <message id="videoDetailResolutionOffline">
        <source>%1 (offline)</source>
        <translation>%1 (offline)</translation>
    </message>
    <message id="videoDetailShowInfoUnavailable">
        <source>Could not get the show's information.</source>
        <translation>Nie udało się pobrać informacji o serialu.</translation>
    </message>
</context>
</TS>
