<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name></name>
    <message id="authSend">
        <source>Send code</source>
        <translation>Надіслати код</translation>
    </message>
    <message id="authCodeSent">
        <source>A verification code has been sent to your e-mail.</source>
        <translation>Код підтвердження надіслано на вашу пошту.</translation>
    </message>
    <message id="authCodeSentTipICloud">
        <source>iCloud Mail sometimes delays messages by a few minutes. If the code has not arrived, please check your Junk folder.</source>
        <translation>iCloud Mail іноді доставляє листи із затримкою в кілька хвилин. Якщо код не надійшов, перевірте папку «Спам».</translation>
    </message>
    <message id="authCodeSentTipSpam">
        <source>If you cannot find it, please check your spam folder.</source>
        <translation>Якщо не бачите листа, перевірте папку «Спам».</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message id="commonRefresh">
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message id="resolutionButtonText">
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
</context>
</TS>
