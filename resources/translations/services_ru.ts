<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="notificationContinueWatchingTitle">
        <source>Continue watching</source>
        <translation>Продолжить просмотр</translation>
    </message>
    <message id="notificationContinueWatchingBodySimple">
        <source>Pick up where you left off in %1</source>
        <translation>Продолжите %1 с того же места</translation>
    </message>
    <message id="notificationDownloadCompleteTitle">
        <source>Download complete</source>
        <translation>Загрузка завершена</translation>
    </message>
    <message id="notificationDownloadCompleteBody">
        <source>%1 %2 is ready to watch offline</source>
        <translation>%1 %2 можно смотреть офлайн</translation>
    </message>
    <message id="videoDetailEpisodeTitle">
        <source>Episode %1</source>
        <translation>Серия %1</translation>
    </message>
    <message id="authNotLoggedIn">
        <source>You are not signed in</source>
        <translation>Вы не вошли в аккаунт</translation>
    </message>
    <message id="authInvalidResponse">
        <source>The server sent an invalid response</source>
        <translation>Сервер прислал недопустимый ответ</translation>
    </message>
    <message id="updateTitle">
        <source>A new version is available</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message id="updateOpenFailed">
        <source>The store page could not be opened</source>
        <translation>Не удалось открыть страницу магазина</translation>
    </message>
</context>
</TS>
