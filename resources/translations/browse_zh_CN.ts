<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="categorySort">
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message id="categoryContentTypeFilter">
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message id="categoryContentTypeMovie">
        <source>Movies</source>
        <translation>电影</translation>
    </message>
    <message id="categoryContentTypeTV">
        <source>TV series</source>
        <translation>电视剧</translation>
    </message>
    <message id="categoryContentTypeAnime">
        <source>Anime</source>
        <translation>动漫</translation>
    </message>
    <message id="categoryContentTypeShort">
        <source>Short dramas</source>
        <translation>短剧</translation>
    </message>
    <message id="categoryMore">
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message id="categoryClear">
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message id="commonPlay">
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message id="showUnknownTitle">
        <source>Unknown title</source>
        <translation>未知标题</translation>
    </message>
</context>
</TS>
