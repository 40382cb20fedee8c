<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name></name>
    <message id="httpErrorCancelled">
        <source>The request was cancelled.</source>
        <translation>अनुरोध रद्द कर दिया गया।</translation>
    </message>
    <message id="httpErrorTimedOut">
        <source>The request timed out.</source>
        <translation>अनुरोध का समय समाप्त हो गया।</translation>
    </message>
    <message id="httpErrorCannotConnect">
        <source>Could not connect to the server.</source>
        <translation>सर्वर से कनेक्ट नहीं हो सका।</translation>
    </message>
    <message id="httpErrorBadStatus">
        <source>The server answered with status %1.</source>
        <translation>सर्वर ने स्थिति %1 के साथ जवाब दिया।</translation>
    </message>
    <message id="httpErrorInvalidURL">
        <source>The address is not valid.</source>
        <translation>पता मान्य नहीं है।</translation>
    </message>
    <message id="httpErrorFileError">
        <source>The downloaded file could not be saved.</source>
        <translation>डाउनलोड की गई फ़ाइल सहेजी नहीं जा सकी।</translation>
    </message>
    <message id="httpErrorBodyTooLarge">
        <source>The response is too large.</source>
        <translation>प्रतिक्रिया बहुत बड़ी है।</translation>
    </message>
    <message id="httpErrorOther">
        <source>The network connection failed.</source>
        <translation>नेटवर्क कनेक्शन विफल रहा।</translation>
    </message>
</context>
</TS>
