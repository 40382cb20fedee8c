<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name></name>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message id="commonOK">
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message id="commonConfirm">
        <source>Confirm</source>
        <translation>Підтвердити</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message id="commonRetry">
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message id="commonError">
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
</TS>
