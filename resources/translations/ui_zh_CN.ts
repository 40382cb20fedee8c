<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="authSend">
        <source>Send code</source>
        <translation>发送验证码</translation>
    </message>
    <message id="authCodeSent">
        <source>A verification code has been sent to your e-mail.</source>
        <translation>验证码已发送到您的邮箱。</translation>
    </message>
    <message id="authCodeSentTipICloud">
        <source>iCloud Mail sometimes delays messages by a few minutes. If the code has not arrived, please check your Junk folder.</source>
        <translation>iCloud 邮箱有时会延迟几分钟送达。如果还没有收到验证码，请查看垃圾邮件文件夹。</translation>
    </message>
    <message id="authCodeSentTipSpam">
        <source>If you cannot find it, please check your spam folder.</source>
        <translation>如果没有找到，请查看垃圾邮件文件夹。</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message id="commonRefresh">
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="resolutionButtonText">
        <source>Auto</source>
        <translation>自动</translation>
    </message>
</context>
</TS>
