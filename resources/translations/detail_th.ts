<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name></name>
    <message id="videoDetailTotalEpisodes" numerus="yes">
        <source>%n episodes</source>
        <translation>
            <numerusform>%n ตอน</numerusform>
        </translation>
    </message>
    <message id="videoDetailNoDescription">
        <source>No description yet</source>
        <translation>ยังไม่มีคำอธิบาย</translation>
    </message>
    <message id="videoDetailMore">
        <source>more</source>
        <translation>เพิ่มเติม</translation>
    </message>
    <message id="videoDetailEpisodes">
        <source>Episodes</source>
        <translation>ตอน</translation>
    </message>
    <message id="videoDetailFavorite">
        <source>Favorite</source>
        <translation>รายการโปรด</translation>
    </message>
    <message id="videoDetailDownload">
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message id="commonLoadingFailed">
        <source>Loading failed</source>
        <translation>โหลดไม่สำเร็จ</translation>
    </message>
    <message id="videoDetailCannotGetVideoId">
        <source>This show has no valid id.</source>
        <translation>ซีรีส์นี้ไม่มีรหัสที่ถูกต้อง</translation>
    </message>
    <message id="resolutionTitle">
        <source>Resolution</source>
        <translation>ความละเอียด</translation>
    </message>
    <message id="videoDetailOfflineFallbackToOnlineToast">
        <source>The downloaded copy could not be played; playing online instead</source>
        <translation>เล่นสำเนาที่ดาวน์โหลดไม่ได้ กำลังเล่นแบบออนไลน์แทน</translation>
    </message>
    <message id="videoDetailResolutionOffline">
        <source>%1 (offline)</source>
        <translation>%1 (ออฟไลน์)</translation>
    </message>
    <message id="videoDetailShowInfoUnavailable">
        <source>Could not get the show's information.</source>
        <translation>ไม่สามารถดึงข้อมูลของเรื่องได้</translation>
    </message>
</context>
</TS>
