<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
    <message id="authSend">
        <source>Send code</source>
        <translation>Code versturen</translation>
    </message>
    <message id="authCodeSent">
        <source>A verification code has been sent to your e-mail.</source>
        <translation>Er is een verificatiecode naar je e-mail gestuurd.</translation>
    </message>
    <message id="authCodeSentTipICloud">
        <source>iCloud Mail sometimes delays messages by a few minutes. If the code has not arrived, please check your Junk folder.</source>
        <translation>iCloud Mail levert berichten soms een paar minuten later af. Is de code niet binnen, kijk dan in je map Ongewenst.</translation>
    </message>
    <message id="authCodeSentTipSpam">
        <source>If you cannot find it, please check your spam folder.</source>
        <translation>Kun je hem niet vinden? Kijk dan in je spammap.</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message id="commonRefresh">
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message id="resolutionButtonText">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
