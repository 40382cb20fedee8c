<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
    <message id="downloadTitle">
        <source>Downloads</source>
        <translation>Pobrane</translation>
    </message>
    <message id="downloadDownloading">
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message id="downloadCompleted">
        <source>Downloaded</source>
        <translation>Pobrane</translation>
    </message>
    <message id="downloadEmpty">
        <source>No downloads yet</source>
        <translation>Brak pobranych</translation>
    </message>
    <message id="favoritesSelectAll">
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message id="downloadDeleteTitle">
        <source>Delete Downloads</source>
        <translation>Usuń pobrane</translation>
    </message>
    <message id="downloadDeleteMessage">
        <source>Delete this download? The downloaded files will be removed.</source>
        <translation>Usunąć to pobranie? Pobrane pliki zostaną usunięte.</translation>
    </message>
    <message id="downloadDeleteGroupMessage" numerus="yes">
        <source>Delete these %n downloads? The downloaded files will be removed.</source>
        <translation>
            <numerusform>Usunąć te pobrania (%n)? Pobrane pliki zostaną usunięte.</numerusform>
            <numerusform>Usunąć te pobrania (%n)? Pobrane pliki zostaną usunięte.</numerusform>
            <numerusform>Usunąć te pobrania (%n)? Pobrane pliki zostaną usunięte.</numerusform>
        </translation>
    </message>
    <message id="videoDetailEpisodeCount" numerus="yes">
        <source>%n ep.</source>
        <translation>
            <numerusform>%n odcinek</numerusform>
            <numerusform>%n odcinki</numerusform>
            <numerusform>%n odcinków</numerusform>
        </translation>
    </message>
    <message id="downloadPending">
        <source>Waiting</source>
        <translation>Oczekuje</translation>
    </message>
    <message id="downloadPaused">
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed, tap to retry</source>
        <translation>Błąd pobierania, dotknij, by ponowić</translation>
    </message>
    <message id="downloadFileNotFound">
        <source>The downloaded file could not be found. Please download it again.</source>
        <translation>Nie znaleziono pobranego pliku. Pobierz go ponownie.</translation>
    </message>
    <message id="downloadSelectedCount" numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>Zaznaczono: %n</numerusform>
            <numerusform>Zaznaczono: %n</numerusform>
            <numerusform>Zaznaczono: %n</numerusform>
        </translation>
    </message>
    <message id="downloadStart">
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message id="downloadAdded">
        <source>Added to downloads</source>
        <translation>Dodano do pobranych</translation>
    </message>
    <message id="downloadAddFailed">
        <source>Could not add the downloads. Please try again.</source>
        <translation>Nie udało się dodać pobrań. Spróbuj ponownie.</translation>
    </message>
    <message id="downloadAlreadyAdded">
        <source>These episodes are already in your downloads</source>
        <translation>Te odcinki są już w pobranych</translation>
    </message>
    <message id="downloadNoEpisodes">
        <source>This show has no episodes to download</source>
        <translation>Ten serial nie ma odcinków do pobrania</translation>
    </message>
    <message id="favoritesEmptyMessage">
        <source>No favorites yet</source>
        <translation>Brak ulubionych</translation>
    </message>
    <message id="searchPlaceholder">
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message id="favoritesDeleteMessage">
        <source>Remove this show from your favorites?</source>
        <translation>Usunąć ten serial z ulubionych?</translation>
    </message>
    <message id="favoritesDeleteMultipleMessage" numerus="yes">
        <source>Remove these %n shows from your favorites?</source>
        <translation>
            <numerusform>Usunąć te seriale (%n) z ulubionych?</numerusform>
            <numerusform>Usunąć te seriale (%n) z ulubionych?</numerusform>
            <numerusform>Usunąć te seriale (%n) z ulubionych?</numerusform>
        </translation>
    </message>
    <message id="favoritesClearAll">
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message id="favoritesClearAllTitle">
        <source>Clear All Favorites</source>
        <translation>Wyczyść wszystkie ulubione</translation>
    </message>
    <message id="favoritesClearAllMessage">
        <source>Remove every show from your favorites? This cannot be undone.</source>
        <translation>Usunąć wszystkie seriale z ulubionych? Tej operacji nie można cofnąć.</translation>
    </message>
    <message id="favoritesRemoveFromFavorites">
        <source>Remove from Favorites</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message id="historyTitle">
        <source>Watch History</source>
        <translation>Historia oglądania</translation>
    </message>
    <message id="historyEmptyMessage">
        <source>No watch history yet</source>
        <translation>Brak historii oglądania</translation>
    </message>
    <message id="watchingTitle">
        <source>Continue Watching</source>
        <translation>Oglądaj dalej</translation>
    </message>
    <message id="historyDeleteTitle">
        <source>Delete History</source>
        <translation>Usuń historię</translation>
    </message>
    <message id="historyDeleteMessage">
        <source>Delete this entry from your watch history?</source>
        <translation>Usunąć ten wpis z historii oglądania?</translation>
    </message>
    <message id="historyDeleteMultipleMessage" numerus="yes">
        <source>Delete these %n entries from your watch history?</source>
        <translation>
            <numerusform>Usunąć te wpisy (%n) z historii oglądania?</numerusform>
            <numerusform>Usunąć te wpisy (%n) z historii oglądania?</numerusform>
            <numerusform>Usunąć te wpisy (%n) z historii oglądania?</numerusform>
        </translation>
    </message>
</context>
</TS>
