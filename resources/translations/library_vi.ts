<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name></name>
    <message id="downloadTitle">
        <source>Downloads</source>
        <translation>Tải xuống</translation>
    </message>
    <message id="downloadDownloading">
        <source>Downloading</source>
        <translation>Đang tải</translation>
    </message>
    <message id="downloadCompleted">
        <source>Downloaded</source>
        <translation>Đã tải</translation>
    </message>
    <message id="downloadEmpty">
        <source>No downloads yet</source>
        <translation>Chưa có mục tải xuống</translation>
    </message>
    <message id="favoritesSelectAll">
        <source>Select All</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message id="downloadDeleteTitle">
        <source>Delete Downloads</source>
        <translation>Xóa mục tải xuống</translation>
    </message>
    <message id="downloadDeleteMessage">
        <source>Delete this download? The downloaded files will be removed.</source>
        <translation>Xóa mục tải xuống này? Các tệp đã tải sẽ bị xóa.</translation>
    </message>
    <message id="downloadDeleteGroupMessage" numerus="yes">
        <source>Delete these %n downloads? The downloaded files will be removed.</source>
        <translation>
            <numerusform>Xóa %n mục tải xuống này? Các tệp đã tải sẽ bị xóa.</numerusform>
        </translation>
    </message>
    <message id="videoDetailEpisodeCount" numerus="yes">
        <source>%n ep.</source>
        <translation>
            <numerusform>%n tập</numerusform>
        </translation>
    </message>
    <message id="downloadPending">
        <source>Waiting</source>
        <translation>Đang chờ</translation>
    </message>
    <message id="downloadPaused">
        <source>Paused</source>
        <translation>Đã tạm dừng</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed, tap to retry</source>
        <translation>Tải lỗi, chạm để thử lại</translation>
    </message>
    <message id="downloadFileNotFound">
        <source>The downloaded file could not be found. Please download it again.</source>
        <translation>Không tìm thấy tệp đã tải. Vui lòng tải lại.</translation>
    </message>
    <message id="downloadSelectedCount" numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>Đã chọn %n</numerusform>
        </translation>
    </message>
    <message id="downloadStart">
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message id="downloadAdded">
        <source>Added to downloads</source>
        <translation>Đã thêm vào mục tải xuống</translation>
    </message>
    <message id="downloadAddFailed">
        <source>Could not add the downloads. Please try again.</source>
        <translation>Không thêm được mục tải xuống. Vui lòng thử lại.</translation>
    </message>
    <message id="downloadAlreadyAdded">
        <source>These episodes are already in your downloads</source>
        <translation>Các tập này đã có trong mục tải xuống</translation>
    </message>
    <message id="downloadNoEpisodes">
        <source>This show has no episodes to download</source>
        <translation>Phim này không có tập nào để tải</translation>
    </message>
    <message id="favoritesEmptyMessage">
        <source>No favorites yet</source>
        <translation>Chưa có mục yêu thích</translation>
    </message>
    <message id="searchPlaceholder">
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message id="favoritesDeleteMessage">
        <source>Remove this show from your favorites?</source>
        <translation>Xóa phim này khỏi mục yêu thích?</translation>
    </message>
    <message id="favoritesDeleteMultipleMessage" numerus="yes">
        <source>Remove these %n shows from your favorites?</source>
        <translation>
            <numerusform>Xóa %n phim này khỏi mục yêu thích?</numerusform>
        </translation>
    </message>
    <message id="favoritesClearAll">
        <source>Clear All</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message id="favoritesClearAllTitle">
        <source>Clear All Favorites</source>
        <translation>Xóa tất cả mục yêu thích</translation>
    </message>
    <message id="favoritesClearAllMessage">
        <source>Remove every show from your favorites? This cannot be undone.</source>
        <translation>Xóa tất cả phim khỏi mục yêu thích? Không thể hoàn tác thao tác này.</translation>
    </message>
    <message id="favoritesRemoveFromFavorites">
        <source>Remove from Favorites</source>
        <translation>Xóa khỏi yêu thích</translation>
    </message>
    <message id="historyTitle">
        <source>Watch History</source>
        <translation>Lịch sử xem</translation>
    </message>
    <message id="historyEmptyMessage">
        <source>No watch history yet</source>
        <translation>Chưa có lịch sử xem</translation>
    </message>
    <message id="watchingTitle">
        <source>Continue Watching</source>
        <translation>Xem tiếp</translation>
    </message>
    <message id="historyDeleteTitle">
        <source>Delete History</source>
        <translation>Xóa lịch sử</translation>
    </message>
    <message id="historyDeleteMessage">
        <source>Delete this entry from your watch history?</source>
        <translation>Xóa mục này khỏi lịch sử xem?</translation>
    </message>
    <message id="historyDeleteMultipleMessage" numerus="yes">
        <source>Delete these %n entries from your watch history?</source>
        <translation>
            <numerusform>Xóa %n mục này khỏi lịch sử xem?</numerusform>
        </translation>
    </message>
</context>
</TS>
