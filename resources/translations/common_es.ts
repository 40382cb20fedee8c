<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="commonOK">
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Reintentar</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message id="commonError">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
</TS>
