<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="notificationContinueWatchingTitle">
        <source>Continue watching</source>
        <translation>继续观看</translation>
    </message>
    <message id="notificationContinueWatchingBodySimple">
        <source>Pick up where you left off in %1</source>
        <translation>《%1》还没看完，继续观看吧</translation>
    </message>
    <message id="notificationDownloadCompleteTitle">
        <source>Download complete</source>
        <translation>下载完成</translation>
    </message>
    <message id="notificationDownloadCompleteBody">
        <source>%1 %2 is ready to watch offline</source>
        <translation>《%1》%2 已下载完成，可离线观看</translation>
    </message>
    <message id="videoDetailEpisodeTitle">
        <source>Episode %1</source>
        <translation>第%1集</translation>
    </message>
    <message id="authNotLoggedIn">
        <source>You are not signed in</source>
        <translation>您尚未登录</translation>
    </message>
    <message id="authInvalidResponse">
        <source>The server sent an invalid response</source>
        <translation>服务器响应无效</translation>
    </message>
    <message id="updateTitle">
        <source>A new version is available</source>
        <translation>发现新版本</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>立即更新</translation>
    </message>
    <message id="updateOpenFailed">
        <source>The store page could not be opened</source>
        <translation>无法打开商店页面</translation>
    </message>
</context>
</TS>
