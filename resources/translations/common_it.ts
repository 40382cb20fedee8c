<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="commonOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="commonConfirm">
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="commonRetry">
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message id="commonError">
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
</TS>
