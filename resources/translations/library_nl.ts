<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
    <message id="downloadTitle">
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message id="downloadDownloading">
        <source>Downloading</source>
        <translation>Bezig</translation>
    </message>
    <message id="downloadCompleted">
        <source>Downloaded</source>
        <translation>Gedownload</translation>
    </message>
    <message id="downloadEmpty">
        <source>No downloads yet</source>
        <translation>Nog geen downloads</translation>
    </message>
    <message id="favoritesSelectAll">
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message id="downloadDeleteTitle">
        <source>Delete Downloads</source>
        <translation>Downloads verwijderen</translation>
    </message>
    <message id="downloadDeleteMessage">
        <source>Delete this download? The downloaded files will be removed.</source>
        <translation>Deze download verwijderen? De gedownloade bestanden worden gewist.</translation>
    </message>
    <message id="downloadDeleteGroupMessage" numerus="yes">
        <source>Delete these %n downloads? The downloaded files will be removed.</source>
        <translation>
            <numerusform>%n download verwijderen? De gedownloade bestanden worden gewist.</numerusform>
            <numerusform>Deze %n downloads verwijderen? De gedownloade bestanden worden gewist.</numerusform>
        </translation>
    </message>
    <message id="videoDetailEpisodeCount" numerus="yes">
        <source>%n ep.</source>
        <translation>
            <numerusform>%n aflevering</numerusform>
            <numerusform>%n afleveringen</numerusform>
        </translation>
    </message>
    <message id="downloadPending">
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message id="downloadPaused">
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed, tap to retry</source>
        <translation>Mislukt, tik om opnieuw te proberen</translation>
    </message>
    <message id="downloadFileNotFound">
        <source>The downloaded file could not be found. Please download it again.</source>
        <translation>Het gedownloade bestand is niet gevonden. Download het opnieuw.</translation>
    </message>
    <message id="downloadSelectedCount" numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n geselecteerd</numerusform>
            <numerusform>%n geselecteerd</numerusform>
        </translation>
    </message>
    <message id="downloadStart">
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message id="downloadAdded">
        <source>Added to downloads</source>
        <translation>Toegevoegd aan downloads</translation>
    </message>
    <message id="downloadAddFailed">
        <source>Could not add the downloads. Please try again.</source>
        <translation>De downloads konden niet worden toegevoegd. Probeer het opnieuw.</translation>
    </message>
    <message id="downloadAlreadyAdded">
        <source>These episodes are already in your downloads</source>
        <translation>Deze afleveringen staan al in je downloads</translation>
    </message>
    <message id="downloadNoEpisodes">
        <source>This show has no episodes to download</source>
        <translation>Deze serie heeft geen afleveringen om te downloaden</translation>
    </message>
    <message id="favoritesEmptyMessage">
        <source>No favorites yet</source>
        <translation>Nog geen favorieten</translation>
    </message>
    <message id="searchPlaceholder">
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message id="favoritesDeleteMessage">
        <source>Remove this show from your favorites?</source>
        <translation>Deze serie uit je favorieten verwijderen?</translation>
    </message>
    <message id="favoritesDeleteMultipleMessage" numerus="yes">
        <source>Remove these %n shows from your favorites?</source>
        <translation>
            <numerusform>%n serie uit je favorieten verwijderen?</numerusform>
            <numerusform>Deze %n series uit je favorieten verwijderen?</numerusform>
        </translation>
    </message>
    <message id="favoritesClearAll">
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message id="favoritesClearAllTitle">
        <source>Clear All Favorites</source>
        <translation>Alle favorieten wissen</translation>
    </message>
    <message id="favoritesClearAllMessage">
        <source>Remove every show from your favorites? This cannot be undone.</source>
        <translation>Alle series uit je favorieten verwijderen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message id="favoritesRemoveFromFavorites">
        <source>Remove from Favorites</source>
        <translation>Uit favorieten verwijderen</translation>
    </message>
    <message id="historyTitle">
        <source>Watch History</source>
        <translation>Kijkgeschiedenis</translation>
    </message>
    <message id="historyEmptyMessage">
        <source>No watch history yet</source>
        <translation>Nog geen kijkgeschiedenis</translation>
    </message>
    <message id="watchingTitle">
        <source>Continue Watching</source>
        <translation>Verder kijken</translation>
    </message>
    <message id="historyDeleteTitle">
        <source>Delete History</source>
        <translation>Geschiedenis verwijderen</translation>
    </message>
    <message id="historyDeleteMessage">
        <source>Delete this entry from your watch history?</source>
        <translation>Dit item uit je kijkgeschiedenis verwijderen?</translation>
    </message>
    <message id="historyDeleteMultipleMessage" numerus="yes">
        <source>Delete these %n entries from your watch history?</source>
        <translation>
            <numerusform>%n item uit je kijkgeschiedenis verwijderen?</numerusform>
            <numerusform>Deze %n items uit je kijkgeschiedenis verwijderen?</numerusform>
        </translation>
    </message>
</context>
</TS>
