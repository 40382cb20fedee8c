<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name></name>
    <message id="subtitleSelectionTitle">
        <source>Subtitles</source>
        <translation>Phụ đề</translation>
    </message>
    <message id="playbackSpeedTitle">
        <source>Playback speed</source>
        <translation>Tốc độ phát</translation>
    </message>
    <message id="pipTitle">
        <source>Picture in picture</source>
        <translation>Hình trong hình</translation>
    </message>
    <message id="feedbackTitle">
        <source>Feedback</source>
        <translation>Góp ý</translation>
    </message>
    <message id="alertInfo">
        <source>Notice</source>
        <translation>Thông báo</translation>
    </message>
    <message id="pipNotSupported">
        <source>Picture in picture is not available right now.</source>
        <translation>Hiện không thể dùng hình trong hình.</translation>
    </message>
    <message id="subtitleTrySearchOtherVersions">
        <source>Search other versions</source>
        <translation>Tìm phiên bản khác</translation>
    </message>
    <message id="favoritesAddSuccess">
        <source>Added to favorites</source>
        <translation>Đã thêm vào yêu thích</translation>
    </message>
    <message id="favoritesRemoveSuccess">
        <source>Removed from favorites</source>
        <translation>Đã xóa khỏi yêu thích</translation>
    </message>
    <message id="episodeOrderAscending">
        <source>Ascending</source>
        <translation>Tăng dần</translation>
    </message>
    <message id="episodeOrderDescending">
        <source>Descending</source>
        <translation>Giảm dần</translation>
    </message>
    <message id="relatedRecommend">
        <source>Recommended for you</source>
        <translation>Đề xuất cho bạn</translation>
    </message>
    <message id="relatedSeries">
        <source>From the same series</source>
        <translation>Cùng loạt phim</translation>
    </message>
    <message id="relatedSimilar">
        <source>Similar shows</source>
        <translation>Phim tương tự</translation>
    </message>
    <message id="relatedI18n">
        <source>Other language versions</source>
        <translation>Phiên bản ngôn ngữ khác</translation>
    </message>
    <message id="videoDetailDescription">
        <source>Description</source>
        <translation>Giới thiệu</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message id="videoDetailMenu">
        <source>More</source>
        <translation>Thêm</translation>
    </message>
</context>
</TS>
