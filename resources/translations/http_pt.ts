<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="httpErrorCancelled">
        <source>The request was cancelled.</source>
        <translation>O pedido foi cancelado.</translation>
    </message>
    <message id="httpErrorTimedOut">
        <source>The request timed out.</source>
        <translation>O pedido excedeu o tempo limite.</translation>
    </message>
    <message id="httpErrorCannotConnect">
        <source>Could not connect to the server.</source>
        <translation>Não foi possível ligar ao servidor.</translation>
    </message>
    <message id="httpErrorBadStatus">
        <source>The server answered with status %1.</source>
        <translation>O servidor respondeu com o estado %1.</translation>
    </message>
    <message id="httpErrorInvalidURL">
        <source>The address is not valid.</source>
        <translation>O endereço não é válido.</translation>
    </message>
    <message id="httpErrorFileError">
        <source>The downloaded file could not be saved.</source>
        <translation>Não foi possível guardar o ficheiro transferido.</translation>
    </message>
    <message id="httpErrorBodyTooLarge">
        <source>The response is too large.</source>
        <translation>A resposta é demasiado grande.</translation>
    </message>
    <message id="httpErrorOther">
        <source>The network connection failed.</source>
        <translation>A ligação de rede falhou.</translation>
    </message>
</context>
</TS>
