<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="downloadTitle">
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message id="downloadDownloading">
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message id="downloadCompleted">
        <source>Downloaded</source>
        <translation>Downloaded</translation>
    </message>
    <message id="downloadEmpty">
        <source>No downloads yet</source>
        <translation>No downloads yet</translation>
    </message>
    <message id="favoritesSelectAll">
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message id="downloadDeleteTitle">
        <source>Delete Downloads</source>
        <translation>Delete Downloads</translation>
    </message>
    <message id="downloadDeleteMessage">
        <source>Delete this download? The downloaded files will be removed.</source>
        <translation>Delete this download? The downloaded files will be removed.</translation>
    </message>
    <message id="downloadDeleteGroupMessage" numerus="yes">
        <source>Delete these %n downloads? The downloaded files will be removed.</source>
        <translation>
            <numerusform>Delete %n download? The downloaded files will be removed.</numerusform>
            <numerusform>Delete these %n downloads? The downloaded files will be removed.</numerusform>
        </translation>
    </message>
    <message id="videoDetailEpisodeCount" numerus="yes">
        <source>%n ep.</source>
        <translation>
            <numerusform>%n ep.</numerusform>
            <numerusform>%n ep.</numerusform>
        </translation>
    </message>
    <message id="downloadPending">
        <source>Waiting</source>
        <translation>Waiting</translation>
    </message>
    <message id="downloadPaused">
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed, tap to retry</source>
        <translation>Download failed, tap to retry</translation>
    </message>
    <message id="downloadFileNotFound">
        <source>The downloaded file could not be found. Please download it again.</source>
        <translation>The downloaded file could not be found. Please download it again.</translation>
    </message>
    <message id="downloadSelectedCount" numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n selected</numerusform>
            <numerusform>%n selected</numerusform>
        </translation>
    </message>
    <message id="downloadStart">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="downloadAdded">
        <source>Added to downloads</source>
        <translation>Added to downloads</translation>
    </message>
    <message id="downloadAddFailed">
        <source>Could not add the downloads. Please try again.</source>
        <translation>Could not add the downloads. Please try again.</translation>
    </message>
    <message id="downloadAlreadyAdded">
        <source>These episodes are already in your downloads</source>
        <translation>These episodes are already in your downloads</translation>
    </message>
    <message id="downloadNoEpisodes">
        <source>This show has no episodes to download</source>
        <translation>This show has no episodes to download</translation>
    </message>
    <message id="favoritesEmptyMessage">
        <source>No favorites yet</source>
        <translation>No favorites yet</translation>
    </message>
    <message id="searchPlaceholder">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="favoritesDeleteMessage">
        <source>Remove this show from your favorites?</source>
        <translation>Remove this show from your favorites?</translation>
    </message>
    <message id="favoritesDeleteMultipleMessage" numerus="yes">
        <source>Remove these %n shows from your favorites?</source>
        <translation>
            <numerusform>Remove %n show from your favorites?</numerusform>
            <numerusform>Remove these %n shows from your favorites?</numerusform>
        </translation>
    </message>
    <message id="favoritesClearAll">
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message id="favoritesClearAllTitle">
        <source>Clear All Favorites</source>
        <translation>Clear All Favorites</translation>
    </message>
    <message id="favoritesClearAllMessage">
        <source>Remove every show from your favorites? This cannot be undone.</source>
        <translation>Remove every show from your favorites? This cannot be undone.</translation>
    </message>
    <message id="favoritesRemoveFromFavorites">
        <source>Remove from Favorites</source>
        <translation>Remove from Favorites</translation>
    </message>
    <message id="historyTitle">
        <source>Watch History</source>
        <translation>Watch History</translation>
    </message>
    <message id="historyEmptyMessage">
        <source>No watch history yet</source>
        <translation>No watch history yet</translation>
    </message>
    <message id="watchingTitle">
        <source>Continue Watching</source>
        <translation>Continue Watching</translation>
    </message>
    <message id="historyDeleteTitle">
        <source>Delete History</source>
        <translation>Delete History</translation>
    </message>
    <message id="historyDeleteMessage">
        <source>Delete this entry from your watch history?</source>
        <translation>Delete this entry from your watch history?</translation>
    </message>
    <message id="historyDeleteMultipleMessage" numerus="yes">
        <source>Delete these %n entries from your watch history?</source>
        <translation>
            <numerusform>Delete %n entry from your watch history?</numerusform>
            <numerusform>Delete these %n entries from your watch history?</numerusform>
        </translation>
    </message>
</context>
</TS>
