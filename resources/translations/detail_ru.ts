<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="videoDetailTotalEpisodes" numerus="yes">
        <source>%n episodes</source>
        <translation>
            <numerusform>%n серия</numerusform>
            <numerusform>%n серии</numerusform>
            <numerusform>%n серий</numerusform>
        </translation>
    </message>
    <message id="videoDetailNoDescription">
        <source>No description yet</source>
        <translation>Описания пока нет</translation>
    </message>
    <message id="videoDetailMore">
        <source>more</source>
        <translation>ещё</translation>
    </message>
    <message id="videoDetailEpisodes">
        <source>Episodes</source>
        <translation>Серии</translation>
    </message>
    <message id="videoDetailFavorite">
        <source>Favorite</source>
        <translation>В избранное</translation>
    </message>
    <message id="videoDetailDownload">
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message id="commonLoadingFailed">
        <source>Loading failed</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message id="videoDetailCannotGetVideoId">
        <source>This show has no valid id.</source>
        <translation>У этого сериала нет действительного ID.</translation>
    </message>
    <message id="resolutionTitle">
        <source>Resolution</source>
        <translation>Качество</translation>
    </message>
    <message id="videoDetailOfflineFallbackToOnlineToast">
        <source>The downloaded copy could not be played; playing online instead</source>
        <translation>Не удалось воспроизвести загруженную копию; воспроизводим онлайн</translation>
    </message>
    <message id="videoDetailResolutionOffline">
        <source>%1 (offline)</source>
        <translation>%1 (офлайн)</translation>
    </message>
    <message id="videoDetailShowInfoUnavailable">
        <source>Could not get the show's information.</source>
        <translation>Не удалось получить сведения о сериале.</translation>
    </message>
</context>
</TS>
