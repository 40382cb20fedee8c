<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name></name>
    <message id="authSend">
        <source>Send code</source>
        <translation>कोड भेजें</translation>
    </message>
    <message id="authCodeSent">
        <source>A verification code has been sent to your e-mail.</source>
        <translation>आपके ई-मेल पर सत्यापन कोड भेज दिया गया है।</translation>
    </message>
    <message id="authCodeSentTipICloud">
        <source>iCloud Mail sometimes delays messages by a few minutes. If the code has not arrived, please check your Junk folder.</source>
        <translation>iCloud Mail कभी-कभी संदेशों में कुछ मिनट की देरी करता है। कोड न आया हो तो कृपया जंक फ़ोल्डर देखें।</translation>
    </message>
    <message id="authCodeSentTipSpam">
        <source>If you cannot find it, please check your spam folder.</source>
        <translation>अगर यह न मिले, तो कृपया स्पैम फ़ोल्डर देखें।</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>संपादित करें</translation>
    </message>
    <message id="commonRefresh">
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message id="resolutionButtonText">
        <source>Auto</source>
        <translation>ऑटो</translation>
    </message>
</context>
</TS>
