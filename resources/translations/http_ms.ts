<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name></name>
    <message id="httpErrorCancelled">
        <source>The request was cancelled.</source>
        <translation>Permintaan telah dibatalkan.</translation>
    </message>
    <message id="httpErrorTimedOut">
        <source>The request timed out.</source>
        <translation>Permintaan tamat masa.</translation>
    </message>
    <message id="httpErrorCannotConnect">
        <source>Could not connect to the server.</source>
        <translation>Tidak dapat menyambung ke pelayan.</translation>
    </message>
    <message id="httpErrorBadStatus">
        <source>The server answered with status %1.</source>
        <translation>Pelayan membalas dengan status %1.</translation>
    </message>
    <message id="httpErrorInvalidURL">
        <source>The address is not valid.</source>
        <translation>Alamat tidak sah.</translation>
    </message>
    <message id="httpErrorFileError">
        <source>The downloaded file could not be saved.</source>
        <translation>Fail yang dimuat turun tidak dapat disimpan.</translation>
    </message>
    <message id="httpErrorBodyTooLarge">
        <source>The response is too large.</source>
        <translation>Respons terlalu besar.</translation>
    </message>
    <message id="httpErrorOther">
        <source>The network connection failed.</source>
        <translation>Sambungan rangkaian gagal.</translation>
    </message>
</context>
</TS>
