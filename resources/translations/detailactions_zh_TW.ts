<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message id="subtitleSelectionTitle">
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message id="playbackSpeedTitle">
        <source>Playback speed</source>
        <translation>播放速度</translation>
    </message>
    <message id="pipTitle">
        <source>Picture in picture</source>
        <translation>子母畫面</translation>
    </message>
    <message id="feedbackTitle">
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message id="alertInfo">
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message id="pipNotSupported">
        <source>Picture in picture is not available right now.</source>
        <translation>目前無法使用子母畫面。</translation>
    </message>
    <message id="subtitleTrySearchOtherVersions">
        <source>Search other versions</source>
        <translation>搜尋其他版本</translation>
    </message>
    <message id="favoritesAddSuccess">
        <source>Added to favorites</source>
        <translation>已加入收藏</translation>
    </message>
    <message id="favoritesRemoveSuccess">
        <source>Removed from favorites</source>
        <translation>已取消收藏</translation>
    </message>
    <message id="episodeOrderAscending">
        <source>Ascending</source>
        <translation>正序</translation>
    </message>
    <message id="episodeOrderDescending">
        <source>Descending</source>
        <translation>倒序</translation>
    </message>
    <message id="relatedRecommend">
        <source>Recommended for you</source>
        <translation>為你推薦</translation>
    </message>
    <message id="relatedSeries">
        <source>From the same series</source>
        <translation>同系列</translation>
    </message>
    <message id="relatedSimilar">
        <source>Similar shows</source>
        <translation>相似劇集</translation>
    </message>
    <message id="relatedI18n">
        <source>Other language versions</source>
        <translation>其他語言版本</translation>
    </message>
    <message id="videoDetailDescription">
        <source>Description</source>
        <translation>簡介</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message id="videoDetailMenu">
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
</TS>
