<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name></name>
    <message id="notificationContinueWatchingTitle">
        <source>Continue watching</source>
        <translation>Xem tiếp</translation>
    </message>
    <message id="notificationContinueWatchingBodySimple">
        <source>Pick up where you left off in %1</source>
        <translation>Xem tiếp %1 từ chỗ bạn dừng lại</translation>
    </message>
    <message id="notificationDownloadCompleteTitle">
        <source>Download complete</source>
        <translation>Đã tải xuống xong</translation>
    </message>
    <message id="notificationDownloadCompleteBody">
        <source>%1 %2 is ready to watch offline</source>
        <translation>%1 %2 đã sẵn sàng để xem ngoại tuyến</translation>
    </message>
    <message id="videoDetailEpisodeTitle">
        <source>Episode %1</source>
        <translation>Tập %1</translation>
    </message>
    <message id="authNotLoggedIn">
        <source>You are not signed in</source>
        <translation>Bạn chưa đăng nhập</translation>
    </message>
    <message id="authInvalidResponse">
        <source>The server sent an invalid response</source>
        <translation>Máy chủ gửi phản hồi không hợp lệ</translation>
    </message>
    <message id="updateTitle">
        <source>A new version is available</source>
        <translation>Đã có phiên bản mới</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>Cập nhật ngay</translation>
    </message>
    <message id="updateOpenFailed">
        <source>The store page could not be opened</source>
        <translation>Không mở được trang cửa hàng</translation>
    </message>
</context>
</TS>
