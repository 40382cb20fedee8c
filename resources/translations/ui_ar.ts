<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="authSend">
        <source>Send code</source>
        <translation>إرسال الرمز</translation>
    </message>
    <message id="authCodeSent">
        <source>A verification code has been sent to your e-mail.</source>
        <translation>تم إرسال رمز التحقق إلى بريدك الإلكتروني.</translation>
    </message>
    <message id="authCodeSentTipICloud">
        <source>iCloud Mail sometimes delays messages by a few minutes. If the code has not arrived, please check your Junk folder.</source>
        <translation>قد يتأخر بريد iCloud في إيصال الرسائل بضع دقائق. إذا لم يصلك الرمز، فتحقّق من مجلد البريد غير الهام.</translation>
    </message>
    <message id="authCodeSentTipSpam">
        <source>If you cannot find it, please check your spam folder.</source>
        <translation>إذا لم تجده، فيُرجى التحقق من مجلد الرسائل المزعجة.</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message id="commonRefresh">
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message id="resolutionButtonText">
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
</context>
</TS>
