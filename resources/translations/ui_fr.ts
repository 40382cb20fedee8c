<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="authSend">
        <source>Send code</source>
        <translation>Envoyer le code</translation>
    </message>
    <message id="authCodeSent">
        <source>A verification code has been sent to your e-mail.</source>
        <translation>Un code de vérification a été envoyé à votre adresse e-mail.</translation>
    </message>
    <message id="authCodeSentTipICloud">
        <source>iCloud Mail sometimes delays messages by a few minutes. If the code has not arrived, please check your Junk folder.</source>
        <translation>iCloud Mail retarde parfois les messages de quelques minutes. Si le code n’est pas arrivé, vérifiez votre dossier Indésirables.</translation>
    </message>
    <message id="authCodeSentTipSpam">
        <source>If you cannot find it, please check your spam folder.</source>
        <translation>Si vous ne le trouvez pas, vérifiez votre dossier de spam.</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="commonRefresh">
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message id="resolutionButtonText">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
