<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name></name>
    <message id="downloadTitle">
        <source>Downloads</source>
        <translation>Muat turun</translation>
    </message>
    <message id="downloadDownloading">
        <source>Downloading</source>
        <translation>Sedang dimuat turun</translation>
    </message>
    <message id="downloadCompleted">
        <source>Downloaded</source>
        <translation>Dimuat turun</translation>
    </message>
    <message id="downloadEmpty">
        <source>No downloads yet</source>
        <translation>Belum ada muat turun</translation>
    </message>
    <message id="favoritesSelectAll">
        <source>Select All</source>
        <translation>Pilih semua</translation>
    </message>
    <message id="downloadDeleteTitle">
        <source>Delete Downloads</source>
        <translation>Padam muat turun</translation>
    </message>
    <message id="downloadDeleteMessage">
        <source>Delete this download? The downloaded files will be removed.</source>
        <translation>Padam muat turun ini? Fail yang dimuat turun akan dibuang.</translation>
    </message>
    <message id="downloadDeleteGroupMessage" numerus="yes">
        <source>Delete these %n downloads? The downloaded files will be removed.</source>
        <translation>
            <numerusform>Padam %n muat turun ini? Fail yang dimuat turun akan dibuang.</numerusform>
        </translation>
    </message>
    <message id="videoDetailEpisodeCount" numerus="yes">
        <source>%n ep.</source>
        <translation>
            <numerusform>%n episod</numerusform>
        </translation>
    </message>
    <message id="downloadPending">
        <source>Waiting</source>
        <translation>Menunggu</translation>
    </message>
    <message id="downloadPaused">
        <source>Paused</source>
        <translation>Dijeda</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed, tap to retry</source>
        <translation>Muat turun gagal, ketik untuk cuba lagi</translation>
    </message>
    <message id="downloadFileNotFound">
        <source>The downloaded file could not be found. Please download it again.</source>
        <translation>Fail yang dimuat turun tidak ditemui. Sila muat turun semula.</translation>
    </message>
    <message id="downloadSelectedCount" numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n dipilih</numerusform>
        </translation>
    </message>
    <message id="downloadStart">
        <source>Download</source>
        <translation>Muat turun</translation>
    </message>
    <message id="downloadAdded">
        <source>Added to downloads</source>
        <translation>Ditambah ke muat turun</translation>
    </message>
    <message id="downloadAddFailed">
        <source>Could not add the downloads. Please try again.</source>
        <translation>Muat turun tidak dapat ditambah. Sila cuba lagi.</translation>
    </message>
    <message id="downloadAlreadyAdded">
        <source>These episodes are already in your downloads</source>
        <translation>Episod ini sudah ada dalam muat turun anda</translation>
    </message>
    <message id="downloadNoEpisodes">
        <source>This show has no episodes to download</source>
        <translation>Rancangan ini tiada episod untuk dimuat turun</translation>
    </message>
    <message id="favoritesEmptyMessage">
        <source>No favorites yet</source>
        <translation>Belum ada kegemaran</translation>
    </message>
    <message id="searchPlaceholder">
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message id="favoritesDeleteMessage">
        <source>Remove this show from your favorites?</source>
        <translation>Buang rancangan ini daripada kegemaran?</translation>
    </message>
    <message id="favoritesDeleteMultipleMessage" numerus="yes">
        <source>Remove these %n shows from your favorites?</source>
        <translation>
            <numerusform>Buang %n rancangan ini daripada kegemaran?</numerusform>
        </translation>
    </message>
    <message id="favoritesClearAll">
        <source>Clear All</source>
        <translation>Kosongkan semua</translation>
    </message>
    <message id="favoritesClearAllTitle">
        <source>Clear All Favorites</source>
        <translation>Kosongkan semua kegemaran</translation>
    </message>
    <message id="favoritesClearAllMessage">
        <source>Remove every show from your favorites? This cannot be undone.</source>
        <translation>Buang semua rancangan daripada kegemaran? Tindakan ini tidak boleh dibuat asal.</translation>
    </message>
    <message id="favoritesRemoveFromFavorites">
        <source>Remove from Favorites</source>
        <translation>Buang daripada kegemaran</translation>
    </message>
    <message id="historyTitle">
        <source>Watch History</source>
        <translation>Sejarah tontonan</translation>
    </message>
    <message id="historyEmptyMessage">
        <source>No watch history yet</source>
        <translation>Belum ada sejarah tontonan</translation>
    </message>
    <message id="watchingTitle">
        <source>Continue Watching</source>
        <translation>Teruskan menonton</translation>
    </message>
    <message id="historyDeleteTitle">
        <source>Delete History</source>
        <translation>Padam sejarah</translation>
    </message>
    <message id="historyDeleteMessage">
        <source>Delete this entry from your watch history?</source>
        <translation>Padam entri ini daripada sejarah tontonan?</translation>
    </message>
    <message id="historyDeleteMultipleMessage" numerus="yes">
        <source>Delete these %n entries from your watch history?</source>
        <translation>
            <numerusform>Padam %n entri ini daripada sejarah tontonan?</numerusform>
        </translation>
    </message>
</context>
</TS>
