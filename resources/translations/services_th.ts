<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name></name>
    <message id="notificationContinueWatchingTitle">
        <source>Continue watching</source>
        <translation>ดูต่อ</translation>
    </message>
    <message id="notificationContinueWatchingBodySimple">
        <source>Pick up where you left off in %1</source>
        <translation>ดู %1 ต่อจากที่ค้างไว้</translation>
    </message>
    <message id="notificationDownloadCompleteTitle">
        <source>Download complete</source>
        <translation>ดาวน์โหลดเสร็จแล้ว</translation>
    </message>
    <message id="notificationDownloadCompleteBody">
        <source>%1 %2 is ready to watch offline</source>
        <translation>%1 %2 พร้อมดูแบบออฟไลน์แล้ว</translation>
    </message>
    <message id="videoDetailEpisodeTitle">
        <source>Episode %1</source>
        <translation>ตอนที่ %1</translation>
    </message>
    <message id="authNotLoggedIn">
        <source>You are not signed in</source>
        <translation>คุณยังไม่ได้เข้าสู่ระบบ</translation>
    </message>
    <message id="authInvalidResponse">
        <source>The server sent an invalid response</source>
        <translation>เซิร์ฟเวอร์ส่งการตอบกลับที่ไม่ถูกต้อง</translation>
    </message>
    <message id="updateTitle">
        <source>A new version is available</source>
        <translation>มีเวอร์ชันใหม่พร้อมใช้งาน</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>ไว้ทีหลัง</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>อัปเดตเลย</translation>
    </message>
    <message id="updateOpenFailed">
        <source>The store page could not be opened</source>
        <translation>ไม่สามารถเปิดหน้าร้านค้าได้</translation>
    </message>
</context>
</TS>
