<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="authSend">
        <source>Send code</source>
        <translation>コードを送信</translation>
    </message>
    <message id="authCodeSent">
        <source>A verification code has been sent to your e-mail.</source>
        <translation>確認コードをメールで送信しました。</translation>
    </message>
    <message id="authCodeSentTipICloud">
        <source>iCloud Mail sometimes delays messages by a few minutes. If the code has not arrived, please check your Junk folder.</source>
        <translation>iCloud メールは数分遅れて届くことがあります。コードが届かない場合は迷惑メールフォルダをご確認ください。</translation>
    </message>
    <message id="authCodeSentTipSpam">
        <source>If you cannot find it, please check your spam folder.</source>
        <translation>見つからない場合は迷惑メールフォルダをご確認ください。</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message id="commonRefresh">
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message id="resolutionButtonText">
        <source>Auto</source>
        <translation>自動</translation>
    </message>
</context>
</TS>
