<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="commonOK">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="commonConfirm">
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="commonRetry">
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message id="commonError">
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
</TS>
