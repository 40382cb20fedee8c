<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="commonOK">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="commonConfirm">
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="commonRetry">
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message id="commonError">
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
</TS>
