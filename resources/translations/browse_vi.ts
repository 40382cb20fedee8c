<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name></name>
    <message id="categorySort">
        <source>Sort</source>
        <translation>Sắp xếp</translation>
    </message>
    <message id="categoryContentTypeFilter">
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message id="categoryContentTypeMovie">
        <source>Movies</source>
        <translation>Phim lẻ</translation>
    </message>
    <message id="categoryContentTypeTV">
        <source>TV series</source>
        <translation>Phim bộ</translation>
    </message>
    <message id="categoryContentTypeAnime">
        <source>Anime</source>
        <translation>Hoạt hình</translation>
    </message>
    <message id="categoryContentTypeShort">
        <source>Short dramas</source>
        <translation>Phim ngắn</translation>
    </message>
    <message id="categoryMore">
        <source>More</source>
        <translation>Thêm</translation>
    </message>
    <message id="categoryClear">
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message id="commonPlay">
        <source>Play</source>
        <translation>Phát</translation>
    </message>
    <message id="showUnknownTitle">
        <source>Unknown title</source>
        <translation>Không rõ tiêu đề</translation>
    </message>
</context>
</TS>
