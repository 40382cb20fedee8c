<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name></name>
    <message id="httpErrorCancelled">
        <source>The request was cancelled.</source>
        <translation>Permintaan dibatalkan.</translation>
    </message>
    <message id="httpErrorTimedOut">
        <source>The request timed out.</source>
        <translation>Waktu permintaan habis.</translation>
    </message>
    <message id="httpErrorCannotConnect">
        <source>Could not connect to the server.</source>
        <translation>Tidak dapat terhubung ke server.</translation>
    </message>
    <message id="httpErrorBadStatus">
        <source>The server answered with status %1.</source>
        <translation>Server merespons dengan status %1.</translation>
    </message>
    <message id="httpErrorInvalidURL">
        <source>The address is not valid.</source>
        <translation>Alamat tidak valid.</translation>
    </message>
    <message id="httpErrorFileError">
        <source>The downloaded file could not be saved.</source>
        <translation>File yang diunduh tidak dapat disimpan.</translation>
    </message>
    <message id="httpErrorBodyTooLarge">
        <source>The response is too large.</source>
        <translation>Respons terlalu besar.</translation>
    </message>
    <message id="httpErrorOther">
        <source>The network connection failed.</source>
        <translation>Koneksi jaringan gagal.</translation>
    </message>
</context>
</TS>
