<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message id="authSend">
        <source>Send code</source>
        <translation>傳送驗證碼</translation>
    </message>
    <message id="authCodeSent">
        <source>A verification code has been sent to your e-mail.</source>
        <translation>驗證碼已傳送到您的電子郵件。</translation>
    </message>
    <message id="authCodeSentTipICloud">
        <source>iCloud Mail sometimes delays messages by a few minutes. If the code has not arrived, please check your Junk folder.</source>
        <translation>iCloud 郵件有時會延遲幾分鐘送達。若尚未收到驗證碼，請查看垃圾郵件資料夾。</translation>
    </message>
    <message id="authCodeSentTipSpam">
        <source>If you cannot find it, please check your spam folder.</source>
        <translation>如果找不到，請查看垃圾郵件資料夾。</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message id="commonRefresh">
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message id="resolutionButtonText">
        <source>Auto</source>
        <translation>自動</translation>
    </message>
</context>
</TS>
