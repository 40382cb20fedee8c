<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="notificationContinueWatchingTitle">
        <source>Continue watching</source>
        <translation>続きを見る</translation>
    </message>
    <message id="notificationContinueWatchingBodySimple">
        <source>Pick up where you left off in %1</source>
        <translation>%1 を前回の続きから再生</translation>
    </message>
    <message id="notificationDownloadCompleteTitle">
        <source>Download complete</source>
        <translation>ダウンロード完了</translation>
    </message>
    <message id="notificationDownloadCompleteBody">
        <source>%1 %2 is ready to watch offline</source>
        <translation>%1 %2 をオフラインで視聴できます</translation>
    </message>
    <message id="videoDetailEpisodeTitle">
        <source>Episode %1</source>
        <translation>第%1話</translation>
    </message>
    <message id="authNotLoggedIn">
        <source>You are not signed in</source>
        <translation>ログインしていません</translation>
    </message>
    <message id="authInvalidResponse">
        <source>The server sent an invalid response</source>
        <translation>サーバーから無効な応答がありました</translation>
    </message>
    <message id="updateTitle">
        <source>A new version is available</source>
        <translation>新しいバージョンがあります</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>今すぐ更新</translation>
    </message>
    <message id="updateOpenFailed">
        <source>The store page could not be opened</source>
        <translation>ストアのページを開けませんでした</translation>
    </message>
</context>
</TS>
