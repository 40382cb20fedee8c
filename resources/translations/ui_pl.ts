<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
    <message id="authSend">
        <source>Send code</source>
        <translation>Wyślij kod</translation>
    </message>
    <message id="authCodeSent">
        <source>A verification code has been sent to your e-mail.</source>
        <translation>Kod weryfikacyjny został wysłany na Twój e-mail.</translation>
    </message>
    <message id="authCodeSentTipICloud">
        <source>iCloud Mail sometimes delays messages by a few minutes. If the code has not arrived, please check your Junk folder.</source>
        <translation>iCloud Mail czasem opóźnia wiadomości o kilka minut. Jeśli kod nie dotarł, sprawdź folder Wiadomości-śmieci.</translation>
    </message>
    <message id="authCodeSentTipSpam">
        <source>If you cannot find it, please check your spam folder.</source>
        <translation>Jeśli go nie widzisz, sprawdź folder spamu.</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message id="commonRefresh">
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message id="resolutionButtonText">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
