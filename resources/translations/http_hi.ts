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
    <message id="apiErrorEncryption">
        <source>Encryption failed: %1</source>
        <translation>एन्क्रिप्शन विफल रहा: %1</translation>
    </message>
    <message id="apiErrorDecryption">
        <source>Decryption failed: %1</source>
        <translation>डिक्रिप्शन विफल रहा: %1</translation>
    </message>
    <message id="apiErrorNetwork">
        <source>Network request failed: %1</source>
        <translation>नेटवर्क अनुरोध विफल रहा: %1</translation>
    </message>
    <message id="apiErrorServerMessage">
        <source>Server error (%1): %2</source>
        <translation>सर्वर त्रुटि (%1): %2</translation>
    </message>
    <message id="apiErrorServer">
        <source>Server error: %1</source>
        <translation>सर्वर त्रुटि: %1</translation>
    </message>
    <message id="apiErrorInvalidURL">
        <source>Invalid URL</source>
        <translation>अमान्य URL</translation>
    </message>
    <message id="apiErrorNoData">
        <source>No data was returned</source>
        <translation>कोई डेटा नहीं लौटाया गया</translation>
    </message>
    <message id="apiErrorDecoding">
        <source>The data could not be read</source>
        <translation>डेटा पढ़ा नहीं जा सका</translation>
    </message>
    <message id="apiErrorInvalidResponse">
        <source>Invalid response format</source>
        <translation>अमान्य प्रतिक्रिया प्रारूप</translation>
    </message>
    <message id="cryptoErrorInvalidInput">
        <source>Invalid input: %1</source>
        <translation>अमान्य इनपुट: %1</translation>
    </message>
    <message id="cryptoErrorKeyLength">
        <source>Wrong key length: expected %1 bytes, got %2</source>
        <translation>कुंजी की लंबाई गलत है: %1 बाइट अपेक्षित थे, %2 मिले</translation>
    </message>
    <message id="cryptoErrorIVLength">
        <source>Wrong IV length: expected %1 bytes, got %2</source>
        <translation>IV की लंबाई गलत है: %1 बाइट अपेक्षित थे, %2 मिले</translation>
    </message>
    <message id="cryptoErrorEncryptionFailed">
        <source>Encryption failed, status code: %1</source>
        <translation>एन्क्रिप्शन विफल, स्थिति कोड: %1</translation>
    </message>
    <message id="cryptoErrorDecryptionFailed">
        <source>Decryption failed, status code: %1</source>
        <translation>डिक्रिप्शन विफल, स्थिति कोड: %1</translation>
    </message>
    <message id="cryptoErrorBase64">
        <source>Base64 decoding failed</source>
        <translation>Base64 डिकोडिंग विफल रही</translation>
    </message>
    <message id="cryptoErrorJSON">
        <source>JSON serialization failed</source>
        <translation>JSON सीरियलाइज़ेशन विफल रहा</translation>
    </message>
    <message id="cryptoInputKeyNotUTF8">
        <source>the key cannot be converted to UTF-8 data</source>
        <translation>कुंजी को UTF-8 डेटा में नहीं बदला जा सकता</translation>
    </message>
    <message id="cryptoInputIVNotUTF8">
        <source>the IV cannot be converted to UTF-8 data</source>
        <translation>IV को UTF-8 डेटा में नहीं बदला जा सकता</translation>
    </message>
    <message id="cryptoInputPlaintextNotUTF8">
        <source>the plain text cannot be converted to UTF-8 data</source>
        <translation>सादे पाठ को UTF-8 डेटा में नहीं बदला जा सकता</translation>
    </message>
</context>
</TS>
