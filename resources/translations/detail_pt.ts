<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="videoDetailTotalEpisodes" numerus="yes">
        <source>%n episodes</source>
        <translation>
            <numerusform>%n episódio</numerusform>
            <numerusform>%n episódios</numerusform>
        </translation>
    </message>
    <message id="videoDetailNoDescription">
        <source>No description yet</source>
        <translation>Ainda sem descrição</translation>
    </message>
    <message id="videoDetailMore">
        <source>more</source>
        <translation>mais</translation>
    </message>
    <message id="videoDetailEpisodes">
        <source>Episodes</source>
        <translation>Episódios</translation>
    </message>
    <message id="videoDetailFavorite">
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message id="videoDetailDownload">
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message id="commonLoadingFailed">
        <source>Loading failed</source>
        <translation>Falha ao carregar</translation>
    </message>
    <message id="videoDetailCannotGetVideoId">
        <source>This show has no valid id.</source>
        <translation>Esta série não tem um ID válido.</translation>
    </message>
    <message id="resolutionTitle">
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message id="videoDetailOfflineFallbackToOnlineToast">
        <source>The downloaded copy could not be played; playing online instead</source>
        <translation>Não foi possível reproduzir a cópia transferida; a reproduzir online</translation>
    </message>
    <message id="videoDetailResolutionOffline">
        <source>%1 (offline)</source>
        <translation>%1 (offline)</translation>
    </message>
    <message id="videoDetailShowInfoUnavailable">
        <source>Could not get the show's information.</source>
        <translation>Não foi possível obter as informações da série.</translation>
    </message>
</context>
</TS>
