<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="httpErrorCancelled">
        <source>The request was cancelled.</source>
        <translation>La richiesta è stata annullata.</translation>
    </message>
    <message id="httpErrorTimedOut">
        <source>The request timed out.</source>
        <translation>La richiesta è scaduta.</translation>
    </message>
    <message id="httpErrorCannotConnect">
        <source>Could not connect to the server.</source>
        <translation>Impossibile connettersi al server.</translation>
    </message>
    <message id="httpErrorBadStatus">
        <source>The server answered with status %1.</source>
        <translation>Il server ha risposto con lo stato %1.</translation>
    </message>
    <message id="httpErrorInvalidURL">
        <source>The address is not valid.</source>
        <translation>L’indirizzo non è valido.</translation>
    </message>
    <message id="httpErrorFileError">
        <source>The downloaded file could not be saved.</source>
        <translation>Impossibile salvare il file scaricato.</translation>
    </message>
    <message id="httpErrorBodyTooLarge">
        <source>The response is too large.</source>
        <translation>La risposta è troppo grande.</translation>
    </message>
    <message id="httpErrorOther">
        <source>The network connection failed.</source>
        <translation>La connessione di rete non è riuscita.</translation>
    </message>
</context>
</TS>
