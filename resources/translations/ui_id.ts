<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name></name>
    <message id="authSend">
        <source>Send code</source>
        <translation>Kirim kode</translation>
    </message>
    <message id="authCodeSent">
        <source>A verification code has been sent to your e-mail.</source>
        <translation>Kode verifikasi telah dikirim ke email Anda.</translation>
    </message>
    <message id="authCodeSentTipICloud">
        <source>iCloud Mail sometimes delays messages by a few minutes. If the code has not arrived, please check your Junk folder.</source>
        <translation>iCloud Mail terkadang menunda pesan beberapa menit. Jika kode belum masuk, periksa folder Sampah.</translation>
    </message>
    <message id="authCodeSentTipSpam">
        <source>If you cannot find it, please check your spam folder.</source>
        <translation>Jika tidak ditemukan, periksa folder spam Anda.</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="commonRefresh">
        <source>Refresh</source>
        <translation>Muat ulang</translation>
    </message>
    <message id="resolutionButtonText">
        <source>Auto</source>
        <translation>Otomatis</translation>
    </message>
</context>
</TS>
