<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="commonOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="commonConfirm">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="commonRetry">
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message id="commonError">
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
</TS>
