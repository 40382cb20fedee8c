<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name></name>
    <message id="subtitleSelectionTitle">
        <source>Subtitles</source>
        <translation>คำบรรยาย</translation>
    </message>
    <message id="playbackSpeedTitle">
        <source>Playback speed</source>
        <translation>ความเร็วการเล่น</translation>
    </message>
    <message id="pipTitle">
        <source>Picture in picture</source>
        <translation>ภาพซ้อนภาพ</translation>
    </message>
    <message id="feedbackTitle">
        <source>Feedback</source>
        <translation>ความคิดเห็น</translation>
    </message>
    <message id="alertInfo">
        <source>Notice</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message id="pipNotSupported">
        <source>Picture in picture is not available right now.</source>
        <translation>ภาพซ้อนภาพใช้ไม่ได้ในขณะนี้</translation>
    </message>
    <message id="subtitleTrySearchOtherVersions">
        <source>Search other versions</source>
        <translation>ค้นหาเวอร์ชันอื่น</translation>
    </message>
    <message id="favoritesAddSuccess">
        <source>Added to favorites</source>
        <translation>เพิ่มในรายการโปรดแล้ว</translation>
    </message>
    <message id="favoritesRemoveSuccess">
        <source>Removed from favorites</source>
        <translation>นำออกจากรายการโปรดแล้ว</translation>
    </message>
    <message id="episodeOrderAscending">
        <source>Ascending</source>
        <translation>เรียงจากน้อยไปมาก</translation>
    </message>
    <message id="episodeOrderDescending">
        <source>Descending</source>
        <translation>เรียงจากมากไปน้อย</translation>
    </message>
    <message id="relatedRecommend">
        <source>Recommended for you</source>
        <translation>แนะนำสำหรับคุณ</translation>
    </message>
    <message id="relatedSeries">
        <source>From the same series</source>
        <translation>จากซีรีส์เดียวกัน</translation>
    </message>
    <message id="relatedSimilar">
        <source>Similar shows</source>
        <translation>ซีรีส์ที่คล้ายกัน</translation>
    </message>
    <message id="relatedI18n">
        <source>Other language versions</source>
        <translation>เวอร์ชันภาษาอื่น</translation>
    </message>
    <message id="videoDetailDescription">
        <source>Description</source>
        <translation>เรื่องย่อ</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message id="videoDetailMenu">
        <source>More</source>
        <translation>เพิ่มเติม</translation>
    </message>
</context>
</TS>
