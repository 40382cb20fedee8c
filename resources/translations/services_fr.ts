<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="notificationContinueWatchingTitle">
        <source>Continue watching</source>
        <translation>Reprendre la lecture</translation>
    </message>
    <message id="notificationContinueWatchingBodySimple">
        <source>Pick up where you left off in %1</source>
        <translation>Reprenez %1 là où vous vous étiez arrêté</translation>
    </message>
    <message id="notificationDownloadCompleteTitle">
        <source>Download complete</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message id="notificationDownloadCompleteBody">
        <source>%1 %2 is ready to watch offline</source>
        <translation>%1 %2 est prêt à être regardé hors ligne</translation>
    </message>
    <message id="videoDetailEpisodeTitle">
        <source>Episode %1</source>
        <translation>Épisode %1</translation>
    </message>
    <message id="authNotLoggedIn">
        <source>You are not signed in</source>
        <translation>Vous n’êtes pas connecté</translation>
    </message>
    <message id="authInvalidResponse">
        <source>The server sent an invalid response</source>
        <translation>Le serveur a renvoyé une réponse non valide</translation>
    </message>
    <message id="updateTitle">
        <source>A new version is available</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message id="updateOpenFailed">
        <source>The store page could not be opened</source>
        <translation>Impossible d’ouvrir la page de la boutique</translation>
    </message>
</context>
</TS>
