<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="commonOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="commonConfirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="commonRetry">
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="commonError">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
</TS>
