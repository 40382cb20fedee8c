<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name></name>
    <message id="notificationContinueWatchingTitle">
        <source>Continue watching</source>
        <translation>Lanjutkan menonton</translation>
    </message>
    <message id="notificationContinueWatchingBodySimple">
        <source>Pick up where you left off in %1</source>
        <translation>Lanjutkan %1 dari bagian terakhir</translation>
    </message>
    <message id="notificationDownloadCompleteTitle">
        <source>Download complete</source>
        <translation>Unduhan selesai</translation>
    </message>
    <message id="notificationDownloadCompleteBody">
        <source>%1 %2 is ready to watch offline</source>
        <translation>%1 %2 siap ditonton secara offline</translation>
    </message>
    <message id="videoDetailEpisodeTitle">
        <source>Episode %1</source>
        <translation>Episode %1</translation>
    </message>
    <message id="authNotLoggedIn">
        <source>You are not signed in</source>
        <translation>Anda belum masuk</translation>
    </message>
    <message id="authInvalidResponse">
        <source>The server sent an invalid response</source>
        <translation>Server mengirim respons yang tidak valid</translation>
    </message>
    <message id="updateTitle">
        <source>A new version is available</source>
        <translation>Versi baru tersedia</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Nanti</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>Perbarui sekarang</translation>
    </message>
    <message id="updateOpenFailed">
        <source>The store page could not be opened</source>
        <translation>Halaman toko tidak dapat dibuka</translation>
    </message>
</context>
</TS>
