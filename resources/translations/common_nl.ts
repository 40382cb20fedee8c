<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="commonOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="commonConfirm">
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="commonRetry">
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message id="commonError">
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
</TS>
