<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="authSend">
        <source>Send code</source>
        <translation>Отправить код</translation>
    </message>
    <message id="authCodeSent">
        <source>A verification code has been sent to your e-mail.</source>
        <translation>Код подтверждения отправлен на вашу почту.</translation>
    </message>
    <message id="authCodeSentTipICloud">
        <source>iCloud Mail sometimes delays messages by a few minutes. If the code has not arrived, please check your Junk folder.</source>
        <translation>iCloud Почта иногда доставляет письма с задержкой в несколько минут. Если код не пришёл, проверьте папку «Спам».</translation>
    </message>
    <message id="authCodeSentTipSpam">
        <source>If you cannot find it, please check your spam folder.</source>
        <translation>Если письма нет, проверьте папку «Спам».</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message id="commonRefresh">
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message id="resolutionButtonText">
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
</context>
</TS>
