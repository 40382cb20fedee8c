<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="authSend">
        <source>Send code</source>
        <translation>Invia codice</translation>
    </message>
    <message id="authCodeSent">
        <source>A verification code has been sent to your e-mail.</source>
        <translation>Abbiamo inviato un codice di verifica alla tua e-mail.</translation>
    </message>
    <message id="authCodeSentTipICloud">
        <source>iCloud Mail sometimes delays messages by a few minutes. If the code has not arrived, please check your Junk folder.</source>
        <translation>iCloud Mail a volte ritarda i messaggi di qualche minuto. Se il codice non è arrivato, controlla la cartella Indesiderata.</translation>
    </message>
    <message id="authCodeSentTipSpam">
        <source>If you cannot find it, please check your spam folder.</source>
        <translation>Se non lo trovi, controlla la cartella spam.</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="commonRefresh">
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="resolutionButtonText">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
