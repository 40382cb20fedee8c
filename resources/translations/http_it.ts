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
    <message id="apiErrorEncryption">
        <source>Encryption failed: %1</source>
        <translation>Crittografia non riuscita: %1</translation>
    </message>
    <message id="apiErrorDecryption">
        <source>Decryption failed: %1</source>
        <translation>Decrittografia non riuscita: %1</translation>
    </message>
    <message id="apiErrorNetwork">
        <source>Network request failed: %1</source>
        <translation>Richiesta di rete non riuscita: %1</translation>
    </message>
    <message id="apiErrorServerMessage">
        <source>Server error (%1): %2</source>
        <translation>Errore del server (%1): %2</translation>
    </message>
    <message id="apiErrorServer">
        <source>Server error: %1</source>
        <translation>Errore del server: %1</translation>
    </message>
    <message id="apiErrorInvalidURL">
        <source>Invalid URL</source>
        <translation>URL non valido</translation>
    </message>
    <message id="apiErrorNoData">
        <source>No data was returned</source>
        <translation>Nessun dato restituito</translation>
    </message>
    <message id="apiErrorDecoding">
        <source>The data could not be read</source>
        <translation>Impossibile leggere i dati</translation>
    </message>
    <message id="apiErrorInvalidResponse">
        <source>Invalid response format</source>
        <translation>Formato della risposta non valido</translation>
    </message>
    <message id="cryptoErrorInvalidInput">
        <source>Invalid input: %1</source>
        <translation>Input non valido: %1</translation>
    </message>
    <message id="cryptoErrorKeyLength">
        <source>Wrong key length: expected %1 bytes, got %2</source>
        <translation>Lunghezza della chiave errata: attesi %1 byte, ricevuti %2</translation>
    </message>
    <message id="cryptoErrorIVLength">
        <source>Wrong IV length: expected %1 bytes, got %2</source>
        <translation>Lunghezza dell'IV errata: attesi %1 byte, ricevuti %2</translation>
    </message>
    <message id="cryptoErrorEncryptionFailed">
        <source>Encryption failed, status code: %1</source>
        <translation>Crittografia non riuscita, codice di stato: %1</translation>
    </message>
    <message id="cryptoErrorDecryptionFailed">
        <source>Decryption failed, status code: %1</source>
        <translation>Decrittografia non riuscita, codice di stato: %1</translation>
    </message>
    <message id="cryptoErrorBase64">
        <source>Base64 decoding failed</source>
        <translation>Decodifica Base64 non riuscita</translation>
    </message>
    <message id="cryptoErrorJSON">
        <source>JSON serialization failed</source>
        <translation>Serializzazione JSON non riuscita</translation>
    </message>
    <message id="cryptoInputKeyNotUTF8">
        <source>the key cannot be converted to UTF-8 data</source>
        <translation>la chiave non può essere convertita in dati UTF-8</translation>
    </message>
    <message id="cryptoInputIVNotUTF8">
        <source>the IV cannot be converted to UTF-8 data</source>
        <translation>l'IV non può essere convertito in dati UTF-8</translation>
    </message>
    <message id="cryptoInputPlaintextNotUTF8">
        <source>the plain text cannot be converted to UTF-8 data</source>
        <translation>il testo in chiaro non può essere convertito in dati UTF-8</translation>
    </message>
</context>
</TS>
