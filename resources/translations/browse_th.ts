<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name></name>
    <message id="categorySort">
        <source>Sort</source>
        <translation>เรียง</translation>
    </message>
    <message id="categoryContentTypeFilter">
        <source>Type</source>
        <translation>ประเภท</translation>
    </message>
    <message id="categoryContentTypeMovie">
        <source>Movies</source>
        <translation>ภาพยนตร์</translation>
    </message>
    <message id="categoryContentTypeTV">
        <source>TV series</source>
        <translation>ซีรีส์</translation>
    </message>
    <message id="categoryContentTypeAnime">
        <source>Anime</source>
        <translation>อนิเมะ</translation>
    </message>
    <message id="categoryContentTypeShort">
        <source>Short dramas</source>
        <translation>ซีรีส์สั้น</translation>
    </message>
    <message id="categoryMore">
        <source>More</source>
        <translation>เพิ่มเติม</translation>
    </message>
    <message id="categoryClear">
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message id="commonPlay">
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message id="showUnknownTitle">
        <source>Unknown title</source>
        <translation>ไม่ทราบชื่อเรื่อง</translation>
    </message>
</context>
</TS>
