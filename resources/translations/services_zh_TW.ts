<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message id="notificationContinueWatchingTitle">
        <source>Continue watching</source>
        <translation>繼續觀看</translation>
    </message>
    <message id="notificationContinueWatchingBodySimple">
        <source>Pick up where you left off in %1</source>
        <translation>從上次停下的地方繼續看《%1》</translation>
    </message>
    <message id="notificationDownloadCompleteTitle">
        <source>Download complete</source>
        <translation>下載完成</translation>
    </message>
    <message id="notificationDownloadCompleteBody">
        <source>%1 %2 is ready to watch offline</source>
        <translation>《%1》%2 已可離線觀看</translation>
    </message>
    <message id="videoDetailEpisodeTitle">
        <source>Episode %1</source>
        <translation>第 %1 集</translation>
    </message>
    <message id="authNotLoggedIn">
        <source>You are not signed in</source>
        <translation>您尚未登入</translation>
    </message>
    <message id="authInvalidResponse">
        <source>The server sent an invalid response</source>
        <translation>伺服器回應無效</translation>
    </message>
    <message id="updateTitle">
        <source>A new version is available</source>
        <translation>有新版本可用</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>立即更新</translation>
    </message>
    <message id="updateOpenFailed">
        <source>The store page could not be opened</source>
        <translation>無法開啟商店頁面</translation>
    </message>
</context>
</TS>
