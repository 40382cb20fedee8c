<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name></name>
    <message id="notificationContinueWatchingTitle">
        <source>Continue watching</source>
        <translation>Продовжити перегляд</translation>
    </message>
    <message id="notificationContinueWatchingBodySimple">
        <source>Pick up where you left off in %1</source>
        <translation>Продовжте %1 з того ж місця</translation>
    </message>
    <message id="notificationDownloadCompleteTitle">
        <source>Download complete</source>
        <translation>Завантаження завершено</translation>
    </message>
    <message id="notificationDownloadCompleteBody">
        <source>%1 %2 is ready to watch offline</source>
        <translation>%1 %2 можна дивитися офлайн</translation>
    </message>
    <message id="videoDetailEpisodeTitle">
        <source>Episode %1</source>
        <translation>Серія %1</translation>
    </message>
    <message id="authNotLoggedIn">
        <source>You are not signed in</source>
        <translation>Ви не ввійшли</translation>
    </message>
    <message id="authInvalidResponse">
        <source>The server sent an invalid response</source>
        <translation>Сервер надіслав недійсну відповідь</translation>
    </message>
    <message id="updateTitle">
        <source>A new version is available</source>
        <translation>Доступна нова версія</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Пізніше</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>Оновити зараз</translation>
    </message>
    <message id="updateOpenFailed">
        <source>The store page could not be opened</source>
        <translation>Не вдалося відкрити сторінку магазину</translation>
    </message>
</context>
</TS>
