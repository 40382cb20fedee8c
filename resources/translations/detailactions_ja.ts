<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="subtitleSelectionTitle">
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message id="playbackSpeedTitle">
        <source>Playback speed</source>
        <translation>再生速度</translation>
    </message>
    <message id="pipTitle">
        <source>Picture in picture</source>
        <translation>ピクチャ・イン・ピクチャ</translation>
    </message>
    <message id="feedbackTitle">
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message id="alertInfo">
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message id="pipNotSupported">
        <source>Picture in picture is not available right now.</source>
        <translation>現在ピクチャ・イン・ピクチャは利用できません。</translation>
    </message>
    <message id="subtitleTrySearchOtherVersions">
        <source>Search other versions</source>
        <translation>他のバージョンを探す</translation>
    </message>
    <message id="favoritesAddSuccess">
        <source>Added to favorites</source>
        <translation>お気に入りに追加しました</translation>
    </message>
    <message id="favoritesRemoveSuccess">
        <source>Removed from favorites</source>
        <translation>お気に入りから削除しました</translation>
    </message>
    <message id="episodeOrderAscending">
        <source>Ascending</source>
        <translation>昇順</translation>
    </message>
    <message id="episodeOrderDescending">
        <source>Descending</source>
        <translation>降順</translation>
    </message>
    <message id="relatedRecommend">
        <source>Recommended for you</source>
        <translation>あなたへのおすすめ</translation>
    </message>
    <message id="relatedSeries">
        <source>From the same series</source>
        <translation>同じシリーズ</translation>
    </message>
    <message id="relatedSimilar">
        <source>Similar shows</source>
        <translation>似た作品</translation>
    </message>
    <message id="relatedI18n">
        <source>Other language versions</source>
        <translation>他の言語版</translation>
    </message>
    <message id="videoDetailDescription">
        <source>Description</source>
        <translation>あらすじ</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="videoDetailMenu">
        <source>More</source>
        <translation>その他</translation>
    </message>
</context>
</TS>
