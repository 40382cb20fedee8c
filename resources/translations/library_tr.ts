<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="downloadTitle">
        <source>Downloads</source>
        <translation>İndirilenler</translation>
    </message>
    <message id="downloadDownloading">
        <source>Downloading</source>
        <translation>İndiriliyor</translation>
    </message>
    <message id="downloadCompleted">
        <source>Downloaded</source>
        <translation>İndirildi</translation>
    </message>
    <message id="downloadEmpty">
        <source>No downloads yet</source>
        <translation>Henüz indirme yok</translation>
    </message>
    <message id="favoritesSelectAll">
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message id="downloadDeleteTitle">
        <source>Delete Downloads</source>
        <translation>İndirilenleri sil</translation>
    </message>
    <message id="downloadDeleteMessage">
        <source>Delete this download? The downloaded files will be removed.</source>
        <translation>Bu indirme silinsin mi? İndirilen dosyalar kaldırılacak.</translation>
    </message>
    <message id="downloadDeleteGroupMessage" numerus="yes">
        <source>Delete these %n downloads? The downloaded files will be removed.</source>
        <translation>
            <numerusform>Bu %n indirme silinsin mi? İndirilen dosyalar kaldırılacak.</numerusform>
        </translation>
    </message>
    <message id="videoDetailEpisodeCount" numerus="yes">
        <source>%n ep.</source>
        <translation>
            <numerusform>%n bölüm</numerusform>
        </translation>
    </message>
    <message id="downloadPending">
        <source>Waiting</source>
        <translation>Bekliyor</translation>
    </message>
    <message id="downloadPaused">
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed, tap to retry</source>
        <translation>İndirilemedi, tekrar denemek için dokunun</translation>
    </message>
    <message id="downloadFileNotFound">
        <source>The downloaded file could not be found. Please download it again.</source>
        <translation>İndirilen dosya bulunamadı. Lütfen yeniden indirin.</translation>
    </message>
    <message id="downloadSelectedCount" numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n seçildi</numerusform>
        </translation>
    </message>
    <message id="downloadStart">
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message id="downloadAdded">
        <source>Added to downloads</source>
        <translation>İndirilenlere eklendi</translation>
    </message>
    <message id="downloadAddFailed">
        <source>Could not add the downloads. Please try again.</source>
        <translation>İndirmeler eklenemedi. Lütfen tekrar deneyin.</translation>
    </message>
    <message id="downloadAlreadyAdded">
        <source>These episodes are already in your downloads</source>
        <translation>Bu bölümler zaten indirilenlerinizde</translation>
    </message>
    <message id="downloadNoEpisodes">
        <source>This show has no episodes to download</source>
        <translation>Bu dizide indirilecek bölüm yok</translation>
    </message>
    <message id="favoritesEmptyMessage">
        <source>No favorites yet</source>
        <translation>Henüz favori yok</translation>
    </message>
    <message id="searchPlaceholder">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="favoritesDeleteMessage">
        <source>Remove this show from your favorites?</source>
        <translation>Bu dizi favorilerden kaldırılsın mı?</translation>
    </message>
    <message id="favoritesDeleteMultipleMessage" numerus="yes">
        <source>Remove these %n shows from your favorites?</source>
        <translation>
            <numerusform>Bu %n dizi favorilerden kaldırılsın mı?</numerusform>
        </translation>
    </message>
    <message id="favoritesClearAll">
        <source>Clear All</source>
        <translation>Tümünü temizle</translation>
    </message>
    <message id="favoritesClearAllTitle">
        <source>Clear All Favorites</source>
        <translation>Tüm favorileri temizle</translation>
    </message>
    <message id="favoritesClearAllMessage">
        <source>Remove every show from your favorites? This cannot be undone.</source>
        <translation>Tüm diziler favorilerden kaldırılsın mı? Bu işlem geri alınamaz.</translation>
    </message>
    <message id="favoritesRemoveFromFavorites">
        <source>Remove from Favorites</source>
        <translation>Favorilerden kaldır</translation>
    </message>
    <message id="historyTitle">
        <source>Watch History</source>
        <translation>İzleme geçmişi</translation>
    </message>
    <message id="historyEmptyMessage">
        <source>No watch history yet</source>
        <translation>Henüz izleme geçmişi yok</translation>
    </message>
    <message id="watchingTitle">
        <source>Continue Watching</source>
        <translation>İzlemeye devam et</translation>
    </message>
    <message id="historyDeleteTitle">
        <source>Delete History</source>
        <translation>Geçmişi sil</translation>
    </message>
    <message id="historyDeleteMessage">
        <source>Delete this entry from your watch history?</source>
        <translation>Bu kayıt izleme geçmişinden silinsin mi?</translation>
    </message>
    <message id="historyDeleteMultipleMessage" numerus="yes">
        <source>Delete these %n entries from your watch history?</source>
        <translation>
            <numerusform>Bu %n kayıt izleme geçmişinden silinsin mi?</numerusform>
        </translation>
    </message>
</context>
</TS>
