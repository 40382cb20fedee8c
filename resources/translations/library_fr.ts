<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="downloadTitle">
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message id="downloadDownloading">
        <source>Downloading</source>
        <translation>En cours</translation>
    </message>
    <message id="downloadCompleted">
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message id="downloadEmpty">
        <source>No downloads yet</source>
        <translation>Aucun téléchargement</translation>
    </message>
    <message id="favoritesSelectAll">
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="downloadDeleteTitle">
        <source>Delete Downloads</source>
        <translation>Supprimer les téléchargements</translation>
    </message>
    <message id="downloadDeleteMessage">
        <source>Delete this download? The downloaded files will be removed.</source>
        <translation>Supprimer ce téléchargement ? Les fichiers téléchargés seront effacés.</translation>
    </message>
    <message id="downloadDeleteGroupMessage" numerus="yes">
        <source>Delete these %n downloads? The downloaded files will be removed.</source>
        <translation>
            <numerusform>Supprimer %n téléchargement ? Les fichiers téléchargés seront effacés.</numerusform>
            <numerusform>Supprimer ces %n téléchargements ? Les fichiers téléchargés seront effacés.</numerusform>
        </translation>
    </message>
    <message id="videoDetailEpisodeCount" numerus="yes">
        <source>%n ep.</source>
        <translation>
            <numerusform>%n épisode</numerusform>
            <numerusform>%n épisodes</numerusform>
        </translation>
    </message>
    <message id="downloadPending">
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message id="downloadPaused">
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed, tap to retry</source>
        <translation>Échec ; touchez pour réessayer</translation>
    </message>
    <message id="downloadFileNotFound">
        <source>The downloaded file could not be found. Please download it again.</source>
        <translation>Le fichier téléchargé est introuvable. Veuillez le télécharger à nouveau.</translation>
    </message>
    <message id="downloadSelectedCount" numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n sélectionné</numerusform>
            <numerusform>%n sélectionnés</numerusform>
        </translation>
    </message>
    <message id="downloadStart">
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message id="downloadAdded">
        <source>Added to downloads</source>
        <translation>Ajouté aux téléchargements</translation>
    </message>
    <message id="downloadAddFailed">
        <source>Could not add the downloads. Please try again.</source>
        <translation>Impossible d’ajouter les téléchargements. Veuillez réessayer.</translation>
    </message>
    <message id="downloadAlreadyAdded">
        <source>These episodes are already in your downloads</source>
        <translation>Ces épisodes sont déjà dans vos téléchargements</translation>
    </message>
    <message id="downloadNoEpisodes">
        <source>This show has no episodes to download</source>
        <translation>Cette série n’a aucun épisode à télécharger</translation>
    </message>
    <message id="favoritesEmptyMessage">
        <source>No favorites yet</source>
        <translation>Aucun favori pour l’instant</translation>
    </message>
    <message id="searchPlaceholder">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="favoritesDeleteMessage">
        <source>Remove this show from your favorites?</source>
        <translation>Retirer cette série de vos favoris ?</translation>
    </message>
    <message id="favoritesDeleteMultipleMessage" numerus="yes">
        <source>Remove these %n shows from your favorites?</source>
        <translation>
            <numerusform>Retirer %n série de vos favoris ?</numerusform>
            <numerusform>Retirer ces %n séries de vos favoris ?</numerusform>
        </translation>
    </message>
    <message id="favoritesClearAll">
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message id="favoritesClearAllTitle">
        <source>Clear All Favorites</source>
        <translation>Effacer tous les favoris</translation>
    </message>
    <message id="favoritesClearAllMessage">
        <source>Remove every show from your favorites? This cannot be undone.</source>
        <translation>Retirer toutes les séries de vos favoris ? Cette action est irréversible.</translation>
    </message>
    <message id="favoritesRemoveFromFavorites">
        <source>Remove from Favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message id="historyTitle">
        <source>Watch History</source>
        <translation>Historique</translation>
    </message>
    <message id="historyEmptyMessage">
        <source>No watch history yet</source>
        <translation>Aucun historique pour l’instant</translation>
    </message>
    <message id="watchingTitle">
        <source>Continue Watching</source>
        <translation>Reprendre</translation>
    </message>
    <message id="historyDeleteTitle">
        <source>Delete History</source>
        <translation>Supprimer l’historique</translation>
    </message>
    <message id="historyDeleteMessage">
        <source>Delete this entry from your watch history?</source>
        <translation>Supprimer cette entrée de l’historique ?</translation>
    </message>
    <message id="historyDeleteMultipleMessage" numerus="yes">
        <source>Delete these %n entries from your watch history?</source>
        <translation>
            <numerusform>Supprimer %n entrée de l’historique ?</numerusform>
            <numerusform>Supprimer ces %n entrées de l’historique ?</numerusform>
        </translation>
    </message>
</context>
</TS>
