<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="videoDetailTotalEpisodes" numerus="yes">
        <source>%n episodes</source>
        <translation>
            <numerusform>全%n話</numerusform>
        </translation>
    </message>
    <message id="videoDetailNoDescription">
        <source>No description yet</source>
        <translation>紹介文はまだありません</translation>
    </message>
    <message id="videoDetailMore">
        <source>more</source>
        <translation>もっと見る</translation>
    </message>
    <message id="videoDetailEpisodes">
        <source>Episodes</source>
        <translation>エピソード</translation>
    </message>
    <message id="videoDetailFavorite">
        <source>Favorite</source>
        <translation>お気に入り</translation>
    </message>
    <message id="videoDetailDownload">
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message id="commonLoadingFailed">
        <source>Loading failed</source>
        <translation>読み込みに失敗しました</translation>
    </message>
    <message id="videoDetailCannotGetVideoId">
        <source>This show has no valid id.</source>
        <translation>この作品には有効な ID がありません。</translation>
    </message>
    <message id="resolutionTitle">
        <source>Resolution</source>
        <translation>画質</translation>
    </message>
    <message id="videoDetailOfflineFallbackToOnlineToast">
        <source>The downloaded copy could not be played; playing online instead</source>
        <translation>ダウンロード済みの動画を再生できないため、オンラインで再生します</translation>
    </message>
    <message id="videoDetailResolutionOffline">
        <source>%1 (offline)</source>
        <translation>%1（オフライン）</translation>
    </message>
    <message id="videoDetailShowInfoUnavailable">
        <source>Could not get the show's information.</source>
        <translation>作品の情報を取得できませんでした。</translation>
    </message>
</context>
</TS>
