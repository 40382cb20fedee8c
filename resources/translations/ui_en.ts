<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="authSend">
        <source>Send code</source>
        <translation>Send code</translation>
    </message>
    <message id="authCodeSent">
        <source>A verification code has been sent to your e-mail.</source>
        <translation>A verification code has been sent to your e-mail.</translation>
    </message>
    <message id="authCodeSentTipICloud">
        <source>iCloud Mail sometimes delays messages by a few minutes. If the code has not arrived, please check your Junk folder.</source>
        <translation>iCloud Mail sometimes delays messages by a few minutes. If the code has not arrived, please check your Junk folder.</translation>
    </message>
    <message id="authCodeSentTipSpam">
        <source>If you cannot find it, please check your spam folder.</source>
        <translation>If you cannot find it, please check your spam folder.</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="commonRefresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="resolutionButtonText">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
