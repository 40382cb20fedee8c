<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="notificationContinueWatchingTitle">
        <source>Continue watching</source>
        <translation>Seguir viendo</translation>
    </message>
    <message id="notificationContinueWatchingBodySimple">
        <source>Pick up where you left off in %1</source>
        <translation>Sigue viendo %1 donde lo dejaste</translation>
    </message>
    <message id="notificationDownloadCompleteTitle">
        <source>Download complete</source>
        <translation>Descarga completada</translation>
    </message>
    <message id="notificationDownloadCompleteBody">
        <source>%1 %2 is ready to watch offline</source>
        <translation>%1 %2 ya se puede ver sin conexión</translation>
    </message>
    <message id="videoDetailEpisodeTitle">
        <source>Episode %1</source>
        <translation>Episodio %1</translation>
    </message>
    <message id="authNotLoggedIn">
        <source>You are not signed in</source>
        <translation>No has iniciado sesión</translation>
    </message>
    <message id="authInvalidResponse">
        <source>The server sent an invalid response</source>
        <translation>El servidor envió una respuesta no válida</translation>
    </message>
    <message id="updateTitle">
        <source>A new version is available</source>
        <translation>Hay una nueva versión disponible</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message id="updateOpenFailed">
        <source>The store page could not be opened</source>
        <translation>No se pudo abrir la página de la tienda</translation>
    </message>
</context>
</TS>
