<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="authSend">
        <source>Send code</source>
        <translation>Enviar código</translation>
    </message>
    <message id="authCodeSent">
        <source>A verification code has been sent to your e-mail.</source>
        <translation>Foi enviado um código de verificação para o seu e-mail.</translation>
    </message>
    <message id="authCodeSentTipICloud">
        <source>iCloud Mail sometimes delays messages by a few minutes. If the code has not arrived, please check your Junk folder.</source>
        <translation>O iCloud Mail por vezes atrasa as mensagens alguns minutos. Se o código não chegou, verifique a pasta de lixo.</translation>
    </message>
    <message id="authCodeSentTipSpam">
        <source>If you cannot find it, please check your spam folder.</source>
        <translation>Se não o encontrar, verifique a pasta de spam.</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="commonRefresh">
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message id="resolutionButtonText">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
