<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="commonOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="commonConfirm">
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="commonRetry">
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message id="commonError">
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
</TS>
