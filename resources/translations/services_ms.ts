<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name></name>
    <message id="notificationContinueWatchingTitle">
        <source>Continue watching</source>
        <translation>Teruskan menonton</translation>
    </message>
    <message id="notificationContinueWatchingBodySimple">
        <source>Pick up where you left off in %1</source>
        <translation>Sambung %1 dari tempat anda berhenti</translation>
    </message>
    <message id="notificationDownloadCompleteTitle">
        <source>Download complete</source>
        <translation>Muat turun selesai</translation>
    </message>
    <message id="notificationDownloadCompleteBody">
        <source>%1 %2 is ready to watch offline</source>
        <translation>%1 %2 sedia ditonton di luar talian</translation>
    </message>
    <message id="videoDetailEpisodeTitle">
        <source>Episode %1</source>
        <translation>Episod %1</translation>
    </message>
    <message id="authNotLoggedIn">
        <source>You are not signed in</source>
        <translation>Anda belum log masuk</translation>
    </message>
    <message id="authInvalidResponse">
        <source>The server sent an invalid response</source>
        <translation>Pelayan menghantar respons yang tidak sah</translation>
    </message>
    <message id="updateTitle">
        <source>A new version is available</source>
        <translation>Versi baharu tersedia</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Kemudian</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>Kemas kini sekarang</translation>
    </message>
    <message id="updateOpenFailed">
        <source>The store page could not be opened</source>
        <translation>Halaman kedai tidak dapat dibuka</translation>
    </message>
</context>
</TS>
