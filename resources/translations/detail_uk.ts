<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name></name>
    <message id="videoDetailTotalEpisodes" numerus="yes">
        <source>%n episodes</source>
        <translation>
            <numerusform>%n серія</numerusform>
            <numerusform>%n серії</numerusform>
            <numerusform>%n серій</numerusform>
        </translation>
    </message>
    <message id="videoDetailNoDescription">
        <source>No description yet</source>
        <translation>Опису ще немає</translation>
    </message>
    <message id="videoDetailMore">
        <source>more</source>
        <translation>більше</translation>
    </message>
    <message id="videoDetailEpisodes">
        <source>Episodes</source>
        <translation>Серії</translation>
    </message>
    <message id="videoDetailFavorite">
        <source>Favorite</source>
        <translation>Обране</translation>
    </message>
    <message id="videoDetailDownload">
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message id="commonLoadingFailed">
        <source>Loading failed</source>
        <translation>Не вдалося завантажити</translation>
    </message>
    <message id="videoDetailCannotGetVideoId">
        <source>This show has no valid id.</source>
        <translation>Цей серіал не має дійсного ID.</translation>
    </message>
    <message id="resolutionTitle">
        <source>Resolution</source>
        <translation>Якість</translation>
    </message>
    <message id="videoDetailOfflineFallbackToOnlineToast">
        <source>The downloaded copy could not be played; playing online instead</source>
        <translation>Не вдалося відтворити завантажену копію; відтворюємо онлайн</translation>
    </message>
    <message id="videoDetailResolutionOffline">
        <source>%1 (offline)</source>
        <translation>%1 (офлайн)</translation>
    </message>
    <message id="videoDetailShowInfoUnavailable">
        <source>Could not get the show's information.</source>
        <translation>Не вдалося отримати відомості про серіал.</translation>
    </message>
</context>
</TS>
