<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name></name>
    <message id="downloadTitle">
        <source>Downloads</source>
        <translation>Unduhan</translation>
    </message>
    <message id="downloadDownloading">
        <source>Downloading</source>
        <translation>Mengunduh</translation>
    </message>
    <message id="downloadCompleted">
        <source>Downloaded</source>
        <translation>Terunduh</translation>
    </message>
    <message id="downloadEmpty">
        <source>No downloads yet</source>
        <translation>Belum ada unduhan</translation>
    </message>
    <message id="favoritesSelectAll">
        <source>Select All</source>
        <translation>Pilih semua</translation>
    </message>
    <message id="downloadDeleteTitle">
        <source>Delete Downloads</source>
        <translation>Hapus unduhan</translation>
    </message>
    <message id="downloadDeleteMessage">
        <source>Delete this download? The downloaded files will be removed.</source>
        <translation>Hapus unduhan ini? File yang diunduh akan dihapus.</translation>
    </message>
    <message id="downloadDeleteGroupMessage" numerus="yes">
        <source>Delete these %n downloads? The downloaded files will be removed.</source>
        <translation>
            <numerusform>Hapus %n unduhan ini? File yang diunduh akan dihapus.</numerusform>
        </translation>
    </message>
    <message id="videoDetailEpisodeCount" numerus="yes">
        <source>%n ep.</source>
        <translation>
            <numerusform>%n episode</numerusform>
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
        <translation>Gagal mengunduh, ketuk untuk mencoba lagi</translation>
    </message>
    <message id="downloadFileNotFound">
        <source>The downloaded file could not be found. Please download it again.</source>
        <translation>File unduhan tidak ditemukan. Silakan unduh ulang.</translation>
    </message>
    <message id="downloadSelectedCount" numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n dipilih</numerusform>
        </translation>
    </message>
    <message id="downloadStart">
        <source>Download</source>
        <translation>Unduh</translation>
    </message>
    <message id="downloadAdded">
        <source>Added to downloads</source>
        <translation>Ditambahkan ke unduhan</translation>
    </message>
    <message id="downloadAddFailed">
        <source>Could not add the downloads. Please try again.</source>
        <translation>Tidak dapat menambahkan unduhan. Silakan coba lagi.</translation>
    </message>
    <message id="downloadAlreadyAdded">
        <source>These episodes are already in your downloads</source>
        <translation>Episode ini sudah ada di unduhan Anda</translation>
    </message>
    <message id="downloadNoEpisodes">
        <source>This show has no episodes to download</source>
        <translation>Serial ini tidak memiliki episode untuk diunduh</translation>
    </message>
    <message id="favoritesEmptyMessage">
        <source>No favorites yet</source>
        <translation>Belum ada favorit</translation>
    </message>
    <message id="searchPlaceholder">
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message id="favoritesDeleteMessage">
        <source>Remove this show from your favorites?</source>
        <translation>Hapus serial ini dari favorit?</translation>
    </message>
    <message id="favoritesDeleteMultipleMessage" numerus="yes">
        <source>Remove these %n shows from your favorites?</source>
        <translation>
            <numerusform>Hapus %n serial ini dari favorit?</numerusform>
        </translation>
    </message>
    <message id="favoritesClearAll">
        <source>Clear All</source>
        <translation>Hapus semua</translation>
    </message>
    <message id="favoritesClearAllTitle">
        <source>Clear All Favorites</source>
        <translation>Hapus semua favorit</translation>
    </message>
    <message id="favoritesClearAllMessage">
        <source>Remove every show from your favorites? This cannot be undone.</source>
        <translation>Hapus semua serial dari favorit? Tindakan ini tidak dapat dibatalkan.</translation>
    </message>
    <message id="favoritesRemoveFromFavorites">
        <source>Remove from Favorites</source>
        <translation>Hapus dari favorit</translation>
    </message>
    <message id="historyTitle">
        <source>Watch History</source>
        <translation>Riwayat tontonan</translation>
    </message>
    <message id="historyEmptyMessage">
        <source>No watch history yet</source>
        <translation>Belum ada riwayat tontonan</translation>
    </message>
    <message id="watchingTitle">
        <source>Continue Watching</source>
        <translation>Lanjutkan menonton</translation>
    </message>
    <message id="historyDeleteTitle">
        <source>Delete History</source>
        <translation>Hapus riwayat</translation>
    </message>
    <message id="historyDeleteMessage">
        <source>Delete this entry from your watch history?</source>
        <translation>Hapus entri ini dari riwayat tontonan?</translation>
    </message>
    <message id="historyDeleteMultipleMessage" numerus="yes">
        <source>Delete these %n entries from your watch history?</source>
        <translation>
            <numerusform>Hapus %n entri ini dari riwayat tontonan?</numerusform>
        </translation>
    </message>
</context>
</TS>
