<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="commonOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="commonConfirm">
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="commonRetry">
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message id="commonError">
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
</TS>
