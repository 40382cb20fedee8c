<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name></name>
    <message id="authSend">
        <source>Send code</source>
        <translation>Hantar kod</translation>
    </message>
    <message id="authCodeSent">
        <source>A verification code has been sent to your e-mail.</source>
        <translation>Kod pengesahan telah dihantar ke e-mel anda.</translation>
    </message>
    <message id="authCodeSentTipICloud">
        <source>iCloud Mail sometimes delays messages by a few minutes. If the code has not arrived, please check your Junk folder.</source>
        <translation>iCloud Mail kadangkala melewatkan mesej beberapa minit. Jika kod belum tiba, sila semak folder Sarap.</translation>
    </message>
    <message id="authCodeSentTipSpam">
        <source>If you cannot find it, please check your spam folder.</source>
        <translation>Jika tidak dijumpai, sila semak folder spam anda.</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="commonRefresh">
        <source>Refresh</source>
        <translation>Muat semula</translation>
    </message>
    <message id="resolutionButtonText">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
