<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name></name>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="commonOK">
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message id="commonConfirm">
        <source>Confirm</source>
        <translation>पुष्टि करें</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message id="commonRetry">
        <source>Retry</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message id="commonError">
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
</TS>
