<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name></name>
    <message id="featuredTodayRecommend">
        <source>For You</source>
        <translation>สำหรับคุณ</translation>
    </message>
    <message id="featuredKorean">
        <source>Korean</source>
        <translation>เกาหลี</translation>
    </message>
    <message id="featuredAmerican">
        <source>American</source>
        <translation>อเมริกา</translation>
    </message>
    <message id="featuredJapanese">
        <source>Japanese</source>
        <translation>ญี่ปุ่น</translation>
    </message>
    <message id="featuredThai">
        <source>Thai</source>
        <translation>ไทย</translation>
    </message>
    <message id="featuredAnime">
        <source>Anime</source>
        <translation>อนิเมะ</translation>
    </message>
    <message id="featuredShortDrama">
        <source>Short Dramas</source>
        <translation>ซีรีส์สั้น</translation>
    </message>
    <message id="featuredTodayTitle">
        <source>Today's Picks</source>
        <translation>คัดสรรวันนี้</translation>
    </message>
    <message id="featuredCategoryTitle">
        <source>More to Watch</source>
        <translation>ดูเพิ่มเติม</translation>
    </message>
    <message id="historyViewMore">
        <source>See All</source>
        <translation>ดูทั้งหมด</translation>
    </message>
    <message id="categoryNoVideosFound">
        <source>No videos found</source>
        <translation>ไม่พบวิดีโอ</translation>
    </message>
    <message id="searchAction">
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message id="searchHotSearch">
        <source>Trending Searches</source>
        <translation>การค้นหายอดนิยม</translation>
    </message>
    <message id="searchHistory">
        <source>Recent Searches</source>
        <translation>การค้นหาล่าสุด</translation>
    </message>
    <message id="searchNoResults">
        <source>No results found</source>
        <translation>ไม่พบผลลัพธ์</translation>
    </message>
    <message id="searchClearHistory">
        <source>Clear Search History</source>
        <translation>ล้างประวัติการค้นหา</translation>
    </message>
    <message id="searchClearHistoryConfirm">
        <source>Remove all recent searches?</source>
        <translation>ลบการค้นหาล่าสุดทั้งหมดหรือไม่</translation>
    </message>
</context>
</TS>
