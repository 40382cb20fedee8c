<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name></name>
    <message id="authSend">
        <source>Send code</source>
        <translation>Gửi mã</translation>
    </message>
    <message id="authCodeSent">
        <source>A verification code has been sent to your e-mail.</source>
        <translation>Mã xác minh đã được gửi đến email của bạn.</translation>
    </message>
    <message id="authCodeSentTipICloud">
        <source>iCloud Mail sometimes delays messages by a few minutes. If the code has not arrived, please check your Junk folder.</source>
        <translation>iCloud Mail đôi khi gửi thư chậm vài phút. Nếu chưa nhận được mã, hãy kiểm tra thư mục Thư rác.</translation>
    </message>
    <message id="authCodeSentTipSpam">
        <source>If you cannot find it, please check your spam folder.</source>
        <translation>Nếu không thấy, hãy kiểm tra thư mục spam.</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message id="commonRefresh">
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message id="resolutionButtonText">
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
</context>
</TS>
