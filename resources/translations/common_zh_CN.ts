<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="commonOK">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="commonConfirm">
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="commonRetry">
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="commonError">
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
</TS>
