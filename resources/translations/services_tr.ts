<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="notificationContinueWatchingTitle">
        <source>Continue watching</source>
        <translation>İzlemeye devam et</translation>
    </message>
    <message id="notificationContinueWatchingBodySimple">
        <source>Pick up where you left off in %1</source>
        <translation>%1 dizisine kaldığın yerden devam et</translation>
    </message>
    <message id="notificationDownloadCompleteTitle">
        <source>Download complete</source>
        <translation>İndirme tamamlandı</translation>
    </message>
    <message id="notificationDownloadCompleteBody">
        <source>%1 %2 is ready to watch offline</source>
        <translation>%1 %2 çevrimdışı izlemeye hazır</translation>
    </message>
    <message id="videoDetailEpisodeTitle">
        <source>Episode %1</source>
        <translation>%1. bölüm</translation>
    </message>
    <message id="authNotLoggedIn">
        <source>You are not signed in</source>
        <translation>Oturum açmadınız</translation>
    </message>
    <message id="authInvalidResponse">
        <source>The server sent an invalid response</source>
        <translation>Sunucu geçersiz bir yanıt gönderdi</translation>
    </message>
    <message id="updateTitle">
        <source>A new version is available</source>
        <translation>Yeni bir sürüm var</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Daha sonra</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>Şimdi güncelle</translation>
    </message>
    <message id="updateOpenFailed">
        <source>The store page could not be opened</source>
        <translation>Mağaza sayfası açılamadı</translation>
    </message>
</context>
</TS>
