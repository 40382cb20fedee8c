<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="commonOK">
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message id="commonConfirm">
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message id="commonRetry">
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="commonError">
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
</TS>
