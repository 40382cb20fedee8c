<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="videoDetailTotalEpisodes" numerus="yes">
        <source>%n episodes</source>
        <translation>
            <numerusform>全%n集</numerusform>
        </translation>
    </message>
    <message id="videoDetailNoDescription">
        <source>No description yet</source>
        <translation>暂无简介</translation>
    </message>
    <message id="videoDetailMore">
        <source>more</source>
        <translation>更多</translation>
    </message>
    <message id="videoDetailEpisodes">
        <source>Episodes</source>
        <translation>选集</translation>
    </message>
    <message id="videoDetailFavorite">
        <source>Favorite</source>
        <translation>收藏</translation>
    </message>
    <message id="videoDetailDownload">
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message id="commonLoadingFailed">
        <source>Loading failed</source>
        <translation>加载失败</translation>
    </message>
    <message id="videoDetailCannotGetVideoId">
        <source>This show has no valid id.</source>
        <translation>无法获取剧集 ID。</translation>
    </message>
    <message id="resolutionTitle">
        <source>Resolution</source>
        <translation>清晰度</translation>
    </message>
    <message id="videoDetailOfflineFallbackToOnlineToast">
        <source>The downloaded copy could not be played; playing online instead</source>
        <translation>离线文件无法播放，已切换为在线播放</translation>
    </message>
    <message id="videoDetailResolutionOffline">
        <source>%1 (offline)</source>
        <translation>%1 (离线)</translation>
    </message>
    <message id="videoDetailShowInfoUnavailable">
        <source>Could not get the show's information.</source>
        <translation>无法获取视频信息</translation>
    </message>
</context>
</TS>
