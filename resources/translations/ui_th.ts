<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name></name>
    <message id="authSend">
        <source>Send code</source>
        <translation>ส่งรหัส</translation>
    </message>
    <message id="authCodeSent">
        <source>A verification code has been sent to your e-mail.</source>
        <translation>ส่งรหัสยืนยันไปยังอีเมลของคุณแล้ว</translation>
    </message>
    <message id="authCodeSentTipICloud">
        <source>iCloud Mail sometimes delays messages by a few minutes. If the code has not arrived, please check your Junk folder.</source>
        <translation>iCloud Mail อาจส่งข้อความล่าช้าไม่กี่นาที หากยังไม่ได้รับรหัส โปรดตรวจสอบโฟลเดอร์อีเมลขยะ</translation>
    </message>
    <message id="authCodeSentTipSpam">
        <source>If you cannot find it, please check your spam folder.</source>
        <translation>หากไม่พบ โปรดตรวจสอบโฟลเดอร์สแปม</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message id="commonRefresh">
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message id="resolutionButtonText">
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
</context>
</TS>
