<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message id="videoDetailTotalEpisodes" numerus="yes">
        <source>%n episodes</source>
        <translation>
            <numerusform>共 %n 集</numerusform>
        </translation>
    </message>
    <message id="videoDetailNoDescription">
        <source>No description yet</source>
        <translation>暫無簡介</translation>
    </message>
    <message id="videoDetailMore">
        <source>more</source>
        <translation>更多</translation>
    </message>
    <message id="videoDetailEpisodes">
        <source>Episodes</source>
        <translation>選集</translation>
    </message>
    <message id="videoDetailFavorite">
        <source>Favorite</source>
        <translation>收藏</translation>
    </message>
    <message id="videoDetailDownload">
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message id="commonLoadingFailed">
        <source>Loading failed</source>
        <translation>載入失敗</translation>
    </message>
    <message id="videoDetailCannotGetVideoId">
        <source>This show has no valid id.</source>
        <translation>此劇沒有有效的 ID。</translation>
    </message>
    <message id="resolutionTitle">
        <source>Resolution</source>
        <translation>清晰度</translation>
    </message>
    <message id="videoDetailOfflineFallbackToOnlineToast">
        <source>The downloaded copy could not be played; playing online instead</source>
        <translation>已下載的影片無法播放，改為線上播放</translation>
    </message>
    <message id="videoDetailResolutionOffline">
        <source>%1 (offline)</source>
        <translation>%1（離線）</translation>
    </message>
    <message id="videoDetailShowInfoUnavailable">
        <source>Could not get the show's information.</source>
        <translation>無法取得影片資訊</translation>
    </message>
</context>
</TS>
