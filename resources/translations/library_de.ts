<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="downloadTitle">
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message id="downloadDownloading">
        <source>Downloading</source>
        <translation>Wird geladen</translation>
    </message>
    <message id="downloadCompleted">
        <source>Downloaded</source>
        <translation>Geladen</translation>
    </message>
    <message id="downloadEmpty">
        <source>No downloads yet</source>
        <translation>Noch keine Downloads</translation>
    </message>
    <message id="favoritesSelectAll">
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message id="downloadDeleteTitle">
        <source>Delete Downloads</source>
        <translation>Downloads löschen</translation>
    </message>
    <message id="downloadDeleteMessage">
        <source>Delete this download? The downloaded files will be removed.</source>
        <translation>Diesen Download löschen? Die geladenen Dateien werden entfernt.</translation>
    </message>
    <message id="downloadDeleteGroupMessage" numerus="yes">
        <source>Delete these %n downloads? The downloaded files will be removed.</source>
        <translation>
            <numerusform>%n Download löschen? Die geladenen Dateien werden entfernt.</numerusform>
            <numerusform>Diese %n Downloads löschen? Die geladenen Dateien werden entfernt.</numerusform>
        </translation>
    </message>
    <message id="videoDetailEpisodeCount" numerus="yes">
        <source>%n ep.</source>
        <translation>
            <numerusform>%n Folge</numerusform>
            <numerusform>%n Folgen</numerusform>
        </translation>
    </message>
    <message id="downloadPending">
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message id="downloadPaused">
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed, tap to retry</source>
        <translation>Download fehlgeschlagen, zum Wiederholen tippen</translation>
    </message>
    <message id="downloadFileNotFound">
        <source>The downloaded file could not be found. Please download it again.</source>
        <translation>Die geladene Datei wurde nicht gefunden. Bitte lade sie erneut herunter.</translation>
    </message>
    <message id="downloadSelectedCount" numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n ausgewählt</numerusform>
            <numerusform>%n ausgewählt</numerusform>
        </translation>
    </message>
    <message id="downloadStart">
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message id="downloadAdded">
        <source>Added to downloads</source>
        <translation>Zu den Downloads hinzugefügt</translation>
    </message>
    <message id="downloadAddFailed">
        <source>Could not add the downloads. Please try again.</source>
        <translation>Die Downloads konnten nicht hinzugefügt werden. Bitte versuche es erneut.</translation>
    </message>
    <message id="downloadAlreadyAdded">
        <source>These episodes are already in your downloads</source>
        <translation>Diese Folgen sind schon in deinen Downloads</translation>
    </message>
    <message id="downloadNoEpisodes">
        <source>This show has no episodes to download</source>
        <translation>Diese Serie hat keine Folgen zum Herunterladen</translation>
    </message>
    <message id="favoritesEmptyMessage">
        <source>No favorites yet</source>
        <translation>Noch keine Favoriten</translation>
    </message>
    <message id="searchPlaceholder">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="favoritesDeleteMessage">
        <source>Remove this show from your favorites?</source>
        <translation>Diese Serie aus den Favoriten entfernen?</translation>
    </message>
    <message id="favoritesDeleteMultipleMessage" numerus="yes">
        <source>Remove these %n shows from your favorites?</source>
        <translation>
            <numerusform>%n Serie aus den Favoriten entfernen?</numerusform>
            <numerusform>Diese %n Serien aus den Favoriten entfernen?</numerusform>
        </translation>
    </message>
    <message id="favoritesClearAll">
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message id="favoritesClearAllTitle">
        <source>Clear All Favorites</source>
        <translation>Alle Favoriten löschen</translation>
    </message>
    <message id="favoritesClearAllMessage">
        <source>Remove every show from your favorites? This cannot be undone.</source>
        <translation>Alle Serien aus den Favoriten entfernen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message id="favoritesRemoveFromFavorites">
        <source>Remove from Favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message id="historyTitle">
        <source>Watch History</source>
        <translation>Verlauf</translation>
    </message>
    <message id="historyEmptyMessage">
        <source>No watch history yet</source>
        <translation>Noch kein Verlauf</translation>
    </message>
    <message id="watchingTitle">
        <source>Continue Watching</source>
        <translation>Weiterschauen</translation>
    </message>
    <message id="historyDeleteTitle">
        <source>Delete History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message id="historyDeleteMessage">
        <source>Delete this entry from your watch history?</source>
        <translation>Diesen Eintrag aus dem Verlauf löschen?</translation>
    </message>
    <message id="historyDeleteMultipleMessage" numerus="yes">
        <source>Delete these %n entries from your watch history?</source>
        <translation>
            <numerusform>%n Eintrag aus dem Verlauf löschen?</numerusform>
            <numerusform>Diese %n Einträge aus dem Verlauf löschen?</numerusform>
        </translation>
    </message>
</context>
</TS>
