<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="authSend">
        <source>Send code</source>
        <translation>Enviar código</translation>
    </message>
    <message id="authCodeSent">
        <source>A verification code has been sent to your e-mail.</source>
        <translation>Hemos enviado un código de verificación a tu correo.</translation>
    </message>
    <message id="authCodeSentTipICloud">
        <source>iCloud Mail sometimes delays messages by a few minutes. If the code has not arrived, please check your Junk folder.</source>
        <translation>iCloud Mail a veces tarda unos minutos en entregar los mensajes. Si el código no llega, revisa la carpeta de correo no deseado.</translation>
    </message>
    <message id="authCodeSentTipSpam">
        <source>If you cannot find it, please check your spam folder.</source>
        <translation>Si no lo encuentras, revisa la carpeta de spam.</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="commonRefresh">
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message id="resolutionButtonText">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
