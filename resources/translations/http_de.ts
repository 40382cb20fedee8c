<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="httpErrorCancelled">
        <source>The request was cancelled.</source>
        <translation>Die Anfrage wurde abgebrochen.</translation>
    </message>
    <message id="httpErrorTimedOut">
        <source>The request timed out.</source>
        <translation>Zeitüberschreitung der Anfrage.</translation>
    </message>
    <message id="httpErrorCannotConnect">
        <source>Could not connect to the server.</source>
        <translation>Keine Verbindung zum Server möglich.</translation>
    </message>
    <message id="httpErrorBadStatus">
        <source>The server answered with status %1.</source>
        <translation>Der Server antwortete mit Status %1.</translation>
    </message>
    <message id="httpErrorInvalidURL">
        <source>The address is not valid.</source>
        <translation>Die Adresse ist ungültig.</translation>
    </message>
    <message id="httpErrorFileError">
        <source>The downloaded file could not be saved.</source>
        <translation>Die heruntergeladene Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message id="httpErrorBodyTooLarge">
        <source>The response is too large.</source>
        <translation>Die Antwort ist zu groß.</translation>
    </message>
    <message id="httpErrorOther">
        <source>The network connection failed.</source>
        <translation>Die Netzwerkverbindung ist fehlgeschlagen.</translation>
    </message>
    <message id="apiErrorEncryption">
        <source>Encryption failed: %1</source>
        <translation>Verschlüsselung fehlgeschlagen: %1</translation>
    </message>
    <message id="apiErrorDecryption">
        <source>Decryption failed: %1</source>
        <translation>Entschlüsselung fehlgeschlagen: %1</translation>
    </message>
    <message id="apiErrorNetwork">
        <source>Network request failed: %1</source>
        <translation>Netzwerkanfrage fehlgeschlagen: %1</translation>
    </message>
    <message id="apiErrorServerMessage">
        <source>Server error (%1): %2</source>
        <translation>Serverfehler (%1): %2</translation>
    </message>
    <message id="apiErrorServer">
        <source>Server error: %1</source>
        <translation>Serverfehler: %1</translation>
    </message>
    <message id="apiErrorInvalidURL">
        <source>Invalid URL</source>
        <translation>Ungültige URL</translation>
    </message>
    <message id="apiErrorNoData">
        <source>No data was returned</source>
        <translation>Es wurden keine Daten zurückgegeben</translation>
    </message>
    <message id="apiErrorDecoding">
        <source>The data could not be read</source>
        <translation>Die Daten konnten nicht gelesen werden</translation>
    </message>
    <message id="apiErrorInvalidResponse">
        <source>Invalid response format</source>
        <translation>Ungültiges Antwortformat</translation>
    </message>
    <message id="cryptoErrorInvalidInput">
        <source>Invalid input: %1</source>
        <translation>Ungültige Eingabe: %1</translation>
    </message>
    <message id="cryptoErrorKeyLength">
        <source>Wrong key length: expected %1 bytes, got %2</source>
        <translation>Falsche Schlüssellänge: %1 Byte erwartet, %2 erhalten</translation>
    </message>
    <message id="cryptoErrorIVLength">
        <source>Wrong IV length: expected %1 bytes, got %2</source>
        <translation>Falsche IV-Länge: %1 Byte erwartet, %2 erhalten</translation>
    </message>
    <message id="cryptoErrorEncryptionFailed">
        <source>Encryption failed, status code: %1</source>
        <translation>Verschlüsselung fehlgeschlagen, Statuscode: %1</translation>
    </message>
    <message id="cryptoErrorDecryptionFailed">
        <source>Decryption failed, status code: %1</source>
        <translation>Entschlüsselung fehlgeschlagen, Statuscode: %1</translation>
    </message>
    <message id="cryptoErrorBase64">
        <source>Base64 decoding failed</source>
        <translation>Base64-Dekodierung fehlgeschlagen</translation>
    </message>
    <message id="cryptoErrorJSON">
        <source>JSON serialization failed</source>
        <translation>JSON-Serialisierung fehlgeschlagen</translation>
    </message>
    <message id="cryptoInputKeyNotUTF8">
        <source>the key cannot be converted to UTF-8 data</source>
        <translation>der Schlüssel lässt sich nicht in UTF-8-Daten umwandeln</translation>
    </message>
    <message id="cryptoInputIVNotUTF8">
        <source>the IV cannot be converted to UTF-8 data</source>
        <translation>der IV lässt sich nicht in UTF-8-Daten umwandeln</translation>
    </message>
    <message id="cryptoInputPlaintextNotUTF8">
        <source>the plain text cannot be converted to UTF-8 data</source>
        <translation>der Klartext lässt sich nicht in UTF-8-Daten umwandeln</translation>
    </message>
</context>
</TS>
