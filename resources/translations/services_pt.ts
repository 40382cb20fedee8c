<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="notificationContinueWatchingTitle">
        <source>Continue watching</source>
        <translation>Continuar a ver</translation>
    </message>
    <message id="notificationContinueWatchingBodySimple">
        <source>Pick up where you left off in %1</source>
        <translation>Continue %1 onde parou</translation>
    </message>
    <message id="notificationDownloadCompleteTitle">
        <source>Download complete</source>
        <translation>Transferência concluída</translation>
    </message>
    <message id="notificationDownloadCompleteBody">
        <source>%1 %2 is ready to watch offline</source>
        <translation>%1 %2 está pronto para ver offline</translation>
    </message>
    <message id="videoDetailEpisodeTitle">
        <source>Episode %1</source>
        <translation>Episódio %1</translation>
    </message>
    <message id="authNotLoggedIn">
        <source>You are not signed in</source>
        <translation>Não tem sessão iniciada</translation>
    </message>
    <message id="authInvalidResponse">
        <source>The server sent an invalid response</source>
        <translation>O servidor enviou uma resposta inválida</translation>
    </message>
    <message id="updateTitle">
        <source>A new version is available</source>
        <translation>Está disponível uma nova versão</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message id="updateOpenFailed">
        <source>The store page could not be opened</source>
        <translation>Não foi possível abrir a página da loja</translation>
    </message>
</context>
</TS>
