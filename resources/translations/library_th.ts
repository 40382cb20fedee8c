<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name></name>
    <message id="downloadTitle">
        <source>Downloads</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message id="downloadDownloading">
        <source>Downloading</source>
        <translation>กำลังดาวน์โหลด</translation>
    </message>
    <message id="downloadCompleted">
        <source>Downloaded</source>
        <translation>ดาวน์โหลดแล้ว</translation>
    </message>
    <message id="downloadEmpty">
        <source>No downloads yet</source>
        <translation>ยังไม่มีรายการดาวน์โหลด</translation>
    </message>
    <message id="favoritesSelectAll">
        <source>Select All</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message id="downloadDeleteTitle">
        <source>Delete Downloads</source>
        <translation>ลบรายการดาวน์โหลด</translation>
    </message>
    <message id="downloadDeleteMessage">
        <source>Delete this download? The downloaded files will be removed.</source>
        <translation>ลบรายการดาวน์โหลดนี้ไหม ไฟล์ที่ดาวน์โหลดจะถูกลบออก</translation>
    </message>
    <message id="downloadDeleteGroupMessage" numerus="yes">
        <source>Delete these %n downloads? The downloaded files will be removed.</source>
        <translation>
            <numerusform>ลบรายการดาวน์โหลด %n รายการนี้ไหม ไฟล์ที่ดาวน์โหลดจะถูกลบออก</numerusform>
        </translation>
    </message>
    <message id="videoDetailEpisodeCount" numerus="yes">
        <source>%n ep.</source>
        <translation>
            <numerusform>%n ตอน</numerusform>
        </translation>
    </message>
    <message id="downloadPending">
        <source>Waiting</source>
        <translation>รอคิว</translation>
    </message>
    <message id="downloadPaused">
        <source>Paused</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed, tap to retry</source>
        <translation>ดาวน์โหลดไม่สำเร็จ แตะเพื่อลองใหม่</translation>
    </message>
    <message id="downloadFileNotFound">
        <source>The downloaded file could not be found. Please download it again.</source>
        <translation>ไม่พบไฟล์ที่ดาวน์โหลด โปรดดาวน์โหลดอีกครั้ง</translation>
    </message>
    <message id="downloadSelectedCount" numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>เลือกแล้ว %n รายการ</numerusform>
        </translation>
    </message>
    <message id="downloadStart">
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message id="downloadAdded">
        <source>Added to downloads</source>
        <translation>เพิ่มในรายการดาวน์โหลดแล้ว</translation>
    </message>
    <message id="downloadAddFailed">
        <source>Could not add the downloads. Please try again.</source>
        <translation>เพิ่มรายการดาวน์โหลดไม่สำเร็จ โปรดลองอีกครั้ง</translation>
    </message>
    <message id="downloadAlreadyAdded">
        <source>These episodes are already in your downloads</source>
        <translation>ตอนเหล่านี้อยู่ในรายการดาวน์โหลดแล้ว</translation>
    </message>
    <message id="downloadNoEpisodes">
        <source>This show has no episodes to download</source>
        <translation>ซีรีส์นี้ไม่มีตอนให้ดาวน์โหลด</translation>
    </message>
    <message id="favoritesEmptyMessage">
        <source>No favorites yet</source>
        <translation>ยังไม่มีรายการโปรด</translation>
    </message>
    <message id="searchPlaceholder">
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message id="favoritesDeleteMessage">
        <source>Remove this show from your favorites?</source>
        <translation>นำซีรีส์นี้ออกจากรายการโปรดไหม</translation>
    </message>
    <message id="favoritesDeleteMultipleMessage" numerus="yes">
        <source>Remove these %n shows from your favorites?</source>
        <translation>
            <numerusform>นำซีรีส์ %n เรื่องนี้ออกจากรายการโปรดไหม</numerusform>
        </translation>
    </message>
    <message id="favoritesClearAll">
        <source>Clear All</source>
        <translation>ล้างทั้งหมด</translation>
    </message>
    <message id="favoritesClearAllTitle">
        <source>Clear All Favorites</source>
        <translation>ล้างรายการโปรดทั้งหมด</translation>
    </message>
    <message id="favoritesClearAllMessage">
        <source>Remove every show from your favorites? This cannot be undone.</source>
        <translation>นำซีรีส์ทั้งหมดออกจากรายการโปรดไหม การดำเนินการนี้ย้อนกลับไม่ได้</translation>
    </message>
    <message id="favoritesRemoveFromFavorites">
        <source>Remove from Favorites</source>
        <translation>นำออกจากรายการโปรด</translation>
    </message>
    <message id="historyTitle">
        <source>Watch History</source>
        <translation>ประวัติการดู</translation>
    </message>
    <message id="historyEmptyMessage">
        <source>No watch history yet</source>
        <translation>ยังไม่มีประวัติการดู</translation>
    </message>
    <message id="watchingTitle">
        <source>Continue Watching</source>
        <translation>ดูต่อ</translation>
    </message>
    <message id="historyDeleteTitle">
        <source>Delete History</source>
        <translation>ลบประวัติ</translation>
    </message>
    <message id="historyDeleteMessage">
        <source>Delete this entry from your watch history?</source>
        <translation>ลบรายการนี้ออกจากประวัติการดูไหม</translation>
    </message>
    <message id="historyDeleteMultipleMessage" numerus="yes">
        <source>Delete these %n entries from your watch history?</source>
        <translation>
            <numerusform>ลบ %n รายการนี้ออกจากประวัติการดูไหม</numerusform>
        </translation>
    </message>
</context>
</TS>
