<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="videoDetailTotalEpisodes" numerus="yes">
        <source>%n episodes</source>
        <translation>
            <numerusform>%n episodio</numerusform>
            <numerusform>%n episodios</numerusform>
        </translation>
    </message>
    <message id="videoDetailNoDescription">
        <source>No description yet</source>
        <translation>Aún no hay descripción</translation>
    </message>
    <message id="videoDetailMore">
        <source>more</source>
        <translation>más</translation>
    </message>
    <message id="videoDetailEpisodes">
        <source>Episodes</source>
        <translation>Episodios</translation>
    </message>
    <message id="videoDetailFavorite">
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message id="videoDetailDownload">
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message id="commonLoadingFailed">
        <source>Loading failed</source>
        <translation>Error al cargar</translation>
    </message>
    <message id="videoDetailCannotGetVideoId">
        <source>This show has no valid id.</source>
        <translation>Esta serie no tiene un identificador válido.</translation>
    </message>
    <message id="resolutionTitle">
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message id="videoDetailOfflineFallbackToOnlineToast">
        <source>The downloaded copy could not be played; playing online instead</source>
        <translation>No se pudo reproducir la copia descargada; se reproduce en línea</translation>
    </message>
    <message id="videoDetailResolutionOffline">
        <source>%1 (offline)</source>
        <translation>%1 (sin conexión)</translation>
    </message>
    <message id="videoDetailShowInfoUnavailable">
        <source>Could not get the show's information.</source>
        <translation>No se pudo obtener la información de la serie.</translation>
    </message>
</context>
</TS>
