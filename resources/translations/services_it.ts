<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="notificationContinueWatchingTitle">
        <source>Continue watching</source>
        <translation>Continua a guardare</translation>
    </message>
    <message id="notificationContinueWatchingBodySimple">
        <source>Pick up where you left off in %1</source>
        <translation>Riprendi %1 da dove eri rimasto</translation>
    </message>
    <message id="notificationDownloadCompleteTitle">
        <source>Download complete</source>
        <translation>Download completato</translation>
    </message>
    <message id="notificationDownloadCompleteBody">
        <source>%1 %2 is ready to watch offline</source>
        <translation>%1 %2 è pronto per la visione offline</translation>
    </message>
    <message id="videoDetailEpisodeTitle">
        <source>Episode %1</source>
        <translation>Episodio %1</translation>
    </message>
    <message id="authNotLoggedIn">
        <source>You are not signed in</source>
        <translation>Non hai effettuato l’accesso</translation>
    </message>
    <message id="authInvalidResponse">
        <source>The server sent an invalid response</source>
        <translation>Il server ha inviato una risposta non valida</translation>
    </message>
    <message id="updateTitle">
        <source>A new version is available</source>
        <translation>È disponibile una nuova versione</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message id="updateOpenFailed">
        <source>The store page could not be opened</source>
        <translation>Impossibile aprire la pagina dello store</translation>
    </message>
</context>
</TS>
