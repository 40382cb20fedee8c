<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name></name>
    <message id="featuredTodayRecommend">
        <source>For You</source>
        <translation>Đề xuất</translation>
    </message>
    <message id="featuredKorean">
        <source>Korean</source>
        <translation>Hàn Quốc</translation>
    </message>
    <message id="featuredAmerican">
        <source>American</source>
        <translation>Âu Mỹ</translation>
    </message>
    <message id="featuredJapanese">
        <source>Japanese</source>
        <translation>Nhật Bản</translation>
    </message>
    <message id="featuredThai">
        <source>Thai</source>
        <translation>Thái Lan</translation>
    </message>
    <message id="featuredAnime">
        <source>Anime</source>
        <translation>Hoạt hình</translation>
    </message>
    <message id="featuredShortDrama">
        <source>Short Dramas</source>
        <translation>Phim ngắn</translation>
    </message>
    <message id="featuredTodayTitle">
        <source>Today's Picks</source>
        <translation>Chọn lọc hôm nay</translation>
    </message>
    <message id="featuredCategoryTitle">
        <source>More to Watch</source>
        <translation>Xem thêm</translation>
    </message>
    <message id="historyViewMore">
        <source>See All</source>
        <translation>Xem tất cả</translation>
    </message>
    <message id="categoryNoVideosFound">
        <source>No videos found</source>
        <translation>Không tìm thấy video</translation>
    </message>
    <message id="searchAction">
        <source>Search</source>
        <translation>Tìm</translation>
    </message>
    <message id="searchHotSearch">
        <source>Trending Searches</source>
        <translation>Tìm kiếm thịnh hành</translation>
    </message>
    <message id="searchHistory">
        <source>Recent Searches</source>
        <translation>Tìm kiếm gần đây</translation>
    </message>
    <message id="searchNoResults">
        <source>No results found</source>
        <translation>Không có kết quả</translation>
    </message>
    <message id="searchClearHistory">
        <source>Clear Search History</source>
        <translation>Xóa lịch sử tìm kiếm</translation>
    </message>
    <message id="searchClearHistoryConfirm">
        <source>Remove all recent searches?</source>
        <translation>Xóa tất cả tìm kiếm gần đây?</translation>
    </message>
</context>
</TS>
