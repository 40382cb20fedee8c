<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name></name>
    <message id="videoDetailTotalEpisodes" numerus="yes">
        <source>%n episodes</source>
        <translation>
            <numerusform>%n tập</numerusform>
        </translation>
    </message>
    <message id="videoDetailNoDescription">
        <source>No description yet</source>
        <translation>Chưa có mô tả</translation>
    </message>
    <message id="videoDetailMore">
        <source>more</source>
        <translation>xem thêm</translation>
    </message>
    <message id="videoDetailEpisodes">
        <source>Episodes</source>
        <translation>Các tập</translation>
    </message>
    <message id="videoDetailFavorite">
        <source>Favorite</source>
        <translation>Yêu thích</translation>
    </message>
    <message id="videoDetailDownload">
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message id="commonLoadingFailed">
        <source>Loading failed</source>
        <translation>Tải không thành công</translation>
    </message>
    <message id="videoDetailCannotGetVideoId">
        <source>This show has no valid id.</source>
        <translation>Phim này không có ID hợp lệ.</translation>
    </message>
    <message id="resolutionTitle">
        <source>Resolution</source>
        <translation>Độ phân giải</translation>
    </message>
    <message id="videoDetailOfflineFallbackToOnlineToast">
        <source>The downloaded copy could not be played; playing online instead</source>
        <translation>Không phát được bản đã tải; đang phát trực tuyến</translation>
    </message>
    <message id="videoDetailResolutionOffline">
        <source>%1 (offline)</source>
        <translation>%1 (ngoại tuyến)</translation>
    </message>
    <message id="videoDetailShowInfoUnavailable">
        <source>Could not get the show's information.</source>
        <translation>Không thể lấy thông tin của phim.</translation>
    </message>
</context>
</TS>
