<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="downloadTitle">
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message id="downloadDownloading">
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message id="downloadCompleted">
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message id="downloadEmpty">
        <source>No downloads yet</source>
        <translation>Aún no hay descargas</translation>
    </message>
    <message id="favoritesSelectAll">
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message id="downloadDeleteTitle">
        <source>Delete Downloads</source>
        <translation>Eliminar descargas</translation>
    </message>
    <message id="downloadDeleteMessage">
        <source>Delete this download? The downloaded files will be removed.</source>
        <translation>¿Eliminar esta descarga? Se borrarán los archivos descargados.</translation>
    </message>
    <message id="downloadDeleteGroupMessage" numerus="yes">
        <source>Delete these %n downloads? The downloaded files will be removed.</source>
        <translation>
            <numerusform>¿Eliminar %n descarga? Se borrarán los archivos descargados.</numerusform>
            <numerusform>¿Eliminar estas %n descargas? Se borrarán los archivos descargados.</numerusform>
        </translation>
    </message>
    <message id="videoDetailEpisodeCount" numerus="yes">
        <source>%n ep.</source>
        <translation>
            <numerusform>%n episodio</numerusform>
            <numerusform>%n episodios</numerusform>
        </translation>
    </message>
    <message id="downloadPending">
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message id="downloadPaused">
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed, tap to retry</source>
        <translation>Error al descargar; toca para reintentar</translation>
    </message>
    <message id="downloadFileNotFound">
        <source>The downloaded file could not be found. Please download it again.</source>
        <translation>No se encontró el archivo descargado. Vuelve a descargarlo.</translation>
    </message>
    <message id="downloadSelectedCount" numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n seleccionado</numerusform>
            <numerusform>%n seleccionados</numerusform>
        </translation>
    </message>
    <message id="downloadStart">
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message id="downloadAdded">
        <source>Added to downloads</source>
        <translation>Añadido a descargas</translation>
    </message>
    <message id="downloadAddFailed">
        <source>Could not add the downloads. Please try again.</source>
        <translation>No se pudieron añadir las descargas. Inténtalo de nuevo.</translation>
    </message>
    <message id="downloadAlreadyAdded">
        <source>These episodes are already in your downloads</source>
        <translation>Estos episodios ya están en tus descargas</translation>
    </message>
    <message id="downloadNoEpisodes">
        <source>This show has no episodes to download</source>
        <translation>Esta serie no tiene episodios para descargar</translation>
    </message>
    <message id="favoritesEmptyMessage">
        <source>No favorites yet</source>
        <translation>Aún no hay favoritos</translation>
    </message>
    <message id="searchPlaceholder">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="favoritesDeleteMessage">
        <source>Remove this show from your favorites?</source>
        <translation>¿Quitar esta serie de tus favoritos?</translation>
    </message>
    <message id="favoritesDeleteMultipleMessage" numerus="yes">
        <source>Remove these %n shows from your favorites?</source>
        <translation>
            <numerusform>¿Quitar %n serie de tus favoritos?</numerusform>
            <numerusform>¿Quitar estas %n series de tus favoritos?</numerusform>
        </translation>
    </message>
    <message id="favoritesClearAll">
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message id="favoritesClearAllTitle">
        <source>Clear All Favorites</source>
        <translation>Borrar todos los favoritos</translation>
    </message>
    <message id="favoritesClearAllMessage">
        <source>Remove every show from your favorites? This cannot be undone.</source>
        <translation>¿Quitar todas las series de tus favoritos? No se puede deshacer.</translation>
    </message>
    <message id="favoritesRemoveFromFavorites">
        <source>Remove from Favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message id="historyTitle">
        <source>Watch History</source>
        <translation>Historial</translation>
    </message>
    <message id="historyEmptyMessage">
        <source>No watch history yet</source>
        <translation>Aún no hay historial</translation>
    </message>
    <message id="watchingTitle">
        <source>Continue Watching</source>
        <translation>Seguir viendo</translation>
    </message>
    <message id="historyDeleteTitle">
        <source>Delete History</source>
        <translation>Eliminar historial</translation>
    </message>
    <message id="historyDeleteMessage">
        <source>Delete this entry from your watch history?</source>
        <translation>¿Eliminar esta entrada del historial?</translation>
    </message>
    <message id="historyDeleteMultipleMessage" numerus="yes">
        <source>Delete these %n entries from your watch history?</source>
        <translation>
            <numerusform>¿Eliminar %n entrada del historial?</numerusform>
            <numerusform>¿Eliminar estas %n entradas del historial?</numerusform>
        </translation>
    </message>
</context>
</TS>
