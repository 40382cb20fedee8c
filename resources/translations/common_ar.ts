<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="commonOK">
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message id="commonConfirm">
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="commonRetry">
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message id="commonError">
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
</TS>
