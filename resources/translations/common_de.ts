<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="commonOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="commonConfirm">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="commonRetry">
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message id="commonError">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
</TS>
