<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="authSend">
        <source>Send code</source>
        <translation>코드 보내기</translation>
    </message>
    <message id="authCodeSent">
        <source>A verification code has been sent to your e-mail.</source>
        <translation>인증 코드를 이메일로 보냈습니다.</translation>
    </message>
    <message id="authCodeSentTipICloud">
        <source>iCloud Mail sometimes delays messages by a few minutes. If the code has not arrived, please check your Junk folder.</source>
        <translation>iCloud 메일은 몇 분 늦게 도착할 수 있습니다. 코드가 오지 않았다면 정크 메일함을 확인하세요.</translation>
    </message>
    <message id="authCodeSentTipSpam">
        <source>If you cannot find it, please check your spam folder.</source>
        <translation>찾을 수 없다면 스팸 메일함을 확인하세요.</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message id="commonRefresh">
        <source>Refresh</source>
        <translation>새로고침</translation>
    </message>
    <message id="resolutionButtonText">
        <source>Auto</source>
        <translation>자동</translation>
    </message>
</context>
</TS>
