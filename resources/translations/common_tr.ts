<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="commonOK">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="commonConfirm">
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="commonRetry">
        <source>Retry</source>
        <translation>Tekrar dene</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message id="commonError">
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
</context>
</TS>
