<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name></name>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="commonOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="commonConfirm">
        <source>Confirm</source>
        <translation>Konfirmasi</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message id="commonRetry">
        <source>Retry</source>
        <translation>Coba lagi</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message id="commonError">
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
</context>
</TS>
