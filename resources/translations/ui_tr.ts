<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="authSend">
        <source>Send code</source>
        <translation>Kod gönder</translation>
    </message>
    <message id="authCodeSent">
        <source>A verification code has been sent to your e-mail.</source>
        <translation>Doğrulama kodu e-posta adresinize gönderildi.</translation>
    </message>
    <message id="authCodeSentTipICloud">
        <source>iCloud Mail sometimes delays messages by a few minutes. If the code has not arrived, please check your Junk folder.</source>
        <translation>iCloud Mail iletileri bazen birkaç dakika geciktirebilir. Kod gelmediyse lütfen Gereksiz klasörünü kontrol edin.</translation>
    </message>
    <message id="authCodeSentTipSpam">
        <source>If you cannot find it, please check your spam folder.</source>
        <translation>Bulamazsanız lütfen spam klasörünü kontrol edin.</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message id="commonRefresh">
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message id="resolutionButtonText">
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
</context>
</TS>
