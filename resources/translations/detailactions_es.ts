<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="subtitleSelectionTitle">
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message id="playbackSpeedTitle">
        <source>Playback speed</source>
        <translation>Velocidad</translation>
    </message>
    <message id="pipTitle">
        <source>Picture in picture</source>
        <translation>Imagen en imagen</translation>
    </message>
    <message id="feedbackTitle">
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message id="alertInfo">
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message id="pipNotSupported">
        <source>Picture in picture is not available right now.</source>
        <translation>Imagen en imagen no está disponible ahora.</translation>
    </message>
    <message id="subtitleTrySearchOtherVersions">
        <source>Search other versions</source>
        <translation>Buscar otras versiones</translation>
    </message>
    <message id="favoritesAddSuccess">
        <source>Added to favorites</source>
        <translation>Añadido a favoritos</translation>
    </message>
    <message id="favoritesRemoveSuccess">
        <source>Removed from favorites</source>
        <translation>Quitado de favoritos</translation>
    </message>
    <message id="episodeOrderAscending">
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message id="episodeOrderDescending">
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message id="relatedRecommend">
        <source>Recommended for you</source>
        <translation>Recomendado para ti</translation>
    </message>
    <message id="relatedSeries">
        <source>From the same series</source>
        <translation>De la misma saga</translation>
    </message>
    <message id="relatedSimilar">
        <source>Similar shows</source>
        <translation>Series parecidas</translation>
    </message>
    <message id="relatedI18n">
        <source>Other language versions</source>
        <translation>En otros idiomas</translation>
    </message>
    <message id="videoDetailDescription">
        <source>Description</source>
        <translation>Sinopsis</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="videoDetailMenu">
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
</TS>
