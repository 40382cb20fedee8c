<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
    <message id="httpErrorCancelled">
        <source>The request was cancelled.</source>
        <translation>Żądanie zostało anulowane.</translation>
    </message>
    <message id="httpErrorTimedOut">
        <source>The request timed out.</source>
        <translation>Upłynął limit czasu żądania.</translation>
    </message>
    <message id="httpErrorCannotConnect">
        <source>Could not connect to the server.</source>
        <translation>Nie można połączyć się z serwerem.</translation>
    </message>
    <message id="httpErrorBadStatus">
        <source>The server answered with status %1.</source>
        <translation>Serwer odpowiedział kodem %1.</translation>
    </message>
    <message id="httpErrorInvalidURL">
        <source>The address is not valid.</source>
        <translation>Adres jest nieprawidłowy.</translation>
    </message>
    <message id="httpErrorFileError">
        <source>The downloaded file could not be saved.</source>
        <translation>Nie można zapisać pobranego pliku.</translation>
    </message>
    <message id="httpErrorBodyTooLarge">
        <source>The response is too large.</source>
        <translation>Odpowiedź jest zbyt duża.</translation>
    </message>
    <message id="httpErrorOther">
        <source>The network connection failed.</source>
        <translation>Połączenie sieciowe nie powiodło się.</translation>
    </message>
</context>
</TS>
