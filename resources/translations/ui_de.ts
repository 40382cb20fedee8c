<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="authSend">
        <source>Send code</source>
        <translation>Code senden</translation>
    </message>
    <message id="authCodeSent">
        <source>A verification code has been sent to your e-mail.</source>
        <translation>Ein Bestätigungscode wurde an deine E-Mail-Adresse gesendet.</translation>
    </message>
    <message id="authCodeSentTipICloud">
        <source>iCloud Mail sometimes delays messages by a few minutes. If the code has not arrived, please check your Junk folder.</source>
        <translation>iCloud Mail stellt Nachrichten manchmal mit einigen Minuten Verzögerung zu. Ist der Code nicht angekommen, sieh bitte im Werbung-Ordner nach.</translation>
    </message>
    <message id="authCodeSentTipSpam">
        <source>If you cannot find it, please check your spam folder.</source>
        <translation>Falls du ihn nicht findest, sieh bitte im Spam-Ordner nach.</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="commonRefresh">
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="resolutionButtonText">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
