<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message id="downloadTitle">
        <source>Downloads</source>
        <translation>下載</translation>
    </message>
    <message id="downloadDownloading">
        <source>Downloading</source>
        <translation>下載中</translation>
    </message>
    <message id="downloadCompleted">
        <source>Downloaded</source>
        <translation>已下載</translation>
    </message>
    <message id="downloadEmpty">
        <source>No downloads yet</source>
        <translation>尚無下載內容</translation>
    </message>
    <message id="favoritesSelectAll">
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message id="downloadDeleteTitle">
        <source>Delete Downloads</source>
        <translation>刪除下載內容</translation>
    </message>
    <message id="downloadDeleteMessage">
        <source>Delete this download? The downloaded files will be removed.</source>
        <translation>要刪除這個下載內容嗎？已下載的檔案將被移除。</translation>
    </message>
    <message id="downloadDeleteGroupMessage" numerus="yes">
        <source>Delete these %n downloads? The downloaded files will be removed.</source>
        <translation>
            <numerusform>要刪除這 %n 個下載內容嗎？已下載的檔案將被移除。</numerusform>
        </translation>
    </message>
    <message id="videoDetailEpisodeCount" numerus="yes">
        <source>%n ep.</source>
        <translation>
            <numerusform>共 %n 集</numerusform>
        </translation>
    </message>
    <message id="downloadPending">
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message id="downloadPaused">
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed, tap to retry</source>
        <translation>下載失敗，點一下重試</translation>
    </message>
    <message id="downloadFileNotFound">
        <source>The downloaded file could not be found. Please download it again.</source>
        <translation>找不到已下載的檔案，請重新下載。</translation>
    </message>
    <message id="downloadSelectedCount" numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>已選取 %n 項</numerusform>
        </translation>
    </message>
    <message id="downloadStart">
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message id="downloadAdded">
        <source>Added to downloads</source>
        <translation>已加入下載</translation>
    </message>
    <message id="downloadAddFailed">
        <source>Could not add the downloads. Please try again.</source>
        <translation>無法加入下載，請再試一次。</translation>
    </message>
    <message id="downloadAlreadyAdded">
        <source>These episodes are already in your downloads</source>
        <translation>這些劇集已在您的下載中</translation>
    </message>
    <message id="downloadNoEpisodes">
        <source>This show has no episodes to download</source>
        <translation>此劇沒有可下載的劇集</translation>
    </message>
    <message id="favoritesEmptyMessage">
        <source>No favorites yet</source>
        <translation>尚無收藏</translation>
    </message>
    <message id="searchPlaceholder">
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message id="favoritesDeleteMessage">
        <source>Remove this show from your favorites?</source>
        <translation>要將此劇從收藏中移除嗎？</translation>
    </message>
    <message id="favoritesDeleteMultipleMessage" numerus="yes">
        <source>Remove these %n shows from your favorites?</source>
        <translation>
            <numerusform>要將這 %n 部劇從收藏中移除嗎？</numerusform>
        </translation>
    </message>
    <message id="favoritesClearAll">
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message id="favoritesClearAllTitle">
        <source>Clear All Favorites</source>
        <translation>清除所有收藏</translation>
    </message>
    <message id="favoritesClearAllMessage">
        <source>Remove every show from your favorites? This cannot be undone.</source>
        <translation>要將所有劇集從收藏中移除嗎？此操作無法復原。</translation>
    </message>
    <message id="favoritesRemoveFromFavorites">
        <source>Remove from Favorites</source>
        <translation>取消收藏</translation>
    </message>
    <message id="historyTitle">
        <source>Watch History</source>
        <translation>觀看紀錄</translation>
    </message>
    <message id="historyEmptyMessage">
        <source>No watch history yet</source>
        <translation>尚無觀看紀錄</translation>
    </message>
    <message id="watchingTitle">
        <source>Continue Watching</source>
        <translation>繼續觀看</translation>
    </message>
    <message id="historyDeleteTitle">
        <source>Delete History</source>
        <translation>刪除紀錄</translation>
    </message>
    <message id="historyDeleteMessage">
        <source>Delete this entry from your watch history?</source>
        <translation>要從觀看紀錄中刪除這一項嗎？</translation>
    </message>
    <message id="historyDeleteMultipleMessage" numerus="yes">
        <source>Delete these %n entries from your watch history?</source>
        <translation>
            <numerusform>要從觀看紀錄中刪除這 %n 項嗎？</numerusform>
        </translation>
    </message>
</context>
</TS>
