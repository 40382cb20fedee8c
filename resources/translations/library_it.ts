<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="downloadTitle">
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
    <message id="downloadDownloading">
        <source>Downloading</source>
        <translation>In download</translation>
    </message>
    <message id="downloadCompleted">
        <source>Downloaded</source>
        <translation>Scaricato</translation>
    </message>
    <message id="downloadEmpty">
        <source>No downloads yet</source>
        <translation>Nessun download</translation>
    </message>
    <message id="favoritesSelectAll">
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message id="downloadDeleteTitle">
        <source>Delete Downloads</source>
        <translation>Elimina download</translation>
    </message>
    <message id="downloadDeleteMessage">
        <source>Delete this download? The downloaded files will be removed.</source>
        <translation>Eliminare questo download? I file scaricati verranno rimossi.</translation>
    </message>
    <message id="downloadDeleteGroupMessage" numerus="yes">
        <source>Delete these %n downloads? The downloaded files will be removed.</source>
        <translation>
            <numerusform>Eliminare %n download? I file scaricati verranno rimossi.</numerusform>
            <numerusform>Eliminare questi %n download? I file scaricati verranno rimossi.</numerusform>
        </translation>
    </message>
    <message id="videoDetailEpisodeCount" numerus="yes">
        <source>%n ep.</source>
        <translation>
            <numerusform>%n episodio</numerusform>
            <numerusform>%n episodi</numerusform>
        </translation>
    </message>
    <message id="downloadPending">
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message id="downloadPaused">
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed, tap to retry</source>
        <translation>Download non riuscito, tocca per riprovare</translation>
    </message>
    <message id="downloadFileNotFound">
        <source>The downloaded file could not be found. Please download it again.</source>
        <translation>Il file scaricato non è stato trovato. Scaricalo di nuovo.</translation>
    </message>
    <message id="downloadSelectedCount" numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n selezionato</numerusform>
            <numerusform>%n selezionati</numerusform>
        </translation>
    </message>
    <message id="downloadStart">
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message id="downloadAdded">
        <source>Added to downloads</source>
        <translation>Aggiunto ai download</translation>
    </message>
    <message id="downloadAddFailed">
        <source>Could not add the downloads. Please try again.</source>
        <translation>Impossibile aggiungere i download. Riprova.</translation>
    </message>
    <message id="downloadAlreadyAdded">
        <source>These episodes are already in your downloads</source>
        <translation>Questi episodi sono già tra i tuoi download</translation>
    </message>
    <message id="downloadNoEpisodes">
        <source>This show has no episodes to download</source>
        <translation>Questa serie non ha episodi da scaricare</translation>
    </message>
    <message id="favoritesEmptyMessage">
        <source>No favorites yet</source>
        <translation>Nessun preferito</translation>
    </message>
    <message id="searchPlaceholder">
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message id="favoritesDeleteMessage">
        <source>Remove this show from your favorites?</source>
        <translation>Rimuovere questa serie dai preferiti?</translation>
    </message>
    <message id="favoritesDeleteMultipleMessage" numerus="yes">
        <source>Remove these %n shows from your favorites?</source>
        <translation>
            <numerusform>Rimuovere %n serie dai preferiti?</numerusform>
            <numerusform>Rimuovere queste %n serie dai preferiti?</numerusform>
        </translation>
    </message>
    <message id="favoritesClearAll">
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message id="favoritesClearAllTitle">
        <source>Clear All Favorites</source>
        <translation>Cancella tutti i preferiti</translation>
    </message>
    <message id="favoritesClearAllMessage">
        <source>Remove every show from your favorites? This cannot be undone.</source>
        <translation>Rimuovere tutte le serie dai preferiti? L’operazione non si può annullare.</translation>
    </message>
    <message id="favoritesRemoveFromFavorites">
        <source>Remove from Favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message id="historyTitle">
        <source>Watch History</source>
        <translation>Cronologia</translation>
    </message>
    <message id="historyEmptyMessage">
        <source>No watch history yet</source>
        <translation>Nessuna cronologia</translation>
    </message>
    <message id="watchingTitle">
        <source>Continue Watching</source>
        <translation>Continua a guardare</translation>
    </message>
    <message id="historyDeleteTitle">
        <source>Delete History</source>
        <translation>Elimina cronologia</translation>
    </message>
    <message id="historyDeleteMessage">
        <source>Delete this entry from your watch history?</source>
        <translation>Eliminare questa voce dalla cronologia?</translation>
    </message>
    <message id="historyDeleteMultipleMessage" numerus="yes">
        <source>Delete these %n entries from your watch history?</source>
        <translation>
            <numerusform>Eliminare %n voce dalla cronologia?</numerusform>
            <numerusform>Eliminare queste %n voci dalla cronologia?</numerusform>
        </translation>
    </message>
</context>
</TS>
