<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="notificationContinueWatchingTitle">
        <source>Continue watching</source>
        <translation>Continue watching</translation>
    </message>
    <message id="notificationContinueWatchingBodySimple">
        <source>Pick up where you left off in %1</source>
        <translation>Pick up where you left off in %1</translation>
    </message>
    <message id="notificationDownloadCompleteTitle">
        <source>Download complete</source>
        <translation>Download complete</translation>
    </message>
    <message id="notificationDownloadCompleteBody">
        <source>%1 %2 is ready to watch offline</source>
        <translation>%1 %2 is ready to watch offline</translation>
    </message>
    <message id="videoDetailEpisodeTitle">
        <source>Episode %1</source>
        <translation>Episode %1</translation>
    </message>
    <message id="authNotLoggedIn">
        <source>You are not signed in</source>
        <translation>You are not signed in</translation>
    </message>
    <message id="authInvalidResponse">
        <source>The server sent an invalid response</source>
        <translation>The server sent an invalid response</translation>
    </message>
    <message id="updateTitle">
        <source>A new version is available</source>
        <translation>A new version is available</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>Update now</translation>
    </message>
    <message id="updateOpenFailed">
        <source>The store page could not be opened</source>
        <translation>The store page could not be opened</translation>
    </message>
</context>
</TS>
