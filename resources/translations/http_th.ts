<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name></name>
    <message id="httpErrorCancelled">
        <source>The request was cancelled.</source>
        <translation>คำขอถูกยกเลิกแล้ว</translation>
    </message>
    <message id="httpErrorTimedOut">
        <source>The request timed out.</source>
        <translation>คำขอหมดเวลา</translation>
    </message>
    <message id="httpErrorCannotConnect">
        <source>Could not connect to the server.</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์ได้</translation>
    </message>
    <message id="httpErrorBadStatus">
        <source>The server answered with status %1.</source>
        <translation>เซิร์ฟเวอร์ตอบกลับด้วยสถานะ %1</translation>
    </message>
    <message id="httpErrorInvalidURL">
        <source>The address is not valid.</source>
        <translation>ที่อยู่ไม่ถูกต้อง</translation>
    </message>
    <message id="httpErrorFileError">
        <source>The downloaded file could not be saved.</source>
        <translation>ไม่สามารถบันทึกไฟล์ที่ดาวน์โหลดได้</translation>
    </message>
    <message id="httpErrorBodyTooLarge">
        <source>The response is too large.</source>
        <translation>การตอบกลับมีขนาดใหญ่เกินไป</translation>
    </message>
    <message id="httpErrorOther">
        <source>The network connection failed.</source>
        <translation>การเชื่อมต่อเครือข่ายล้มเหลว</translation>
    </message>
    <message id="apiErrorEncryption">
        <source>Encryption failed: %1</source>
        <translation>การเข้ารหัสล้มเหลว: %1</translation>
    </message>
    <message id="apiErrorDecryption">
        <source>Decryption failed: %1</source>
        <translation>การถอดรหัสล้มเหลว: %1</translation>
    </message>
    <message id="apiErrorNetwork">
        <source>Network request failed: %1</source>
        <translation>คำขอเครือข่ายล้มเหลว: %1</translation>
    </message>
    <message id="apiErrorServerMessage">
        <source>Server error (%1): %2</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์ (%1): %2</translation>
    </message>
    <message id="apiErrorServer">
        <source>Server error: %1</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: %1</translation>
    </message>
    <message id="apiErrorInvalidURL">
        <source>Invalid URL</source>
        <translation>URL ไม่ถูกต้อง</translation>
    </message>
    <message id="apiErrorNoData">
        <source>No data was returned</source>
        <translation>ไม่มีข้อมูลส่งกลับมา</translation>
    </message>
    <message id="apiErrorDecoding">
        <source>The data could not be read</source>
        <translation>ไม่สามารถอ่านข้อมูลได้</translation>
    </message>
    <message id="apiErrorInvalidResponse">
        <source>Invalid response format</source>
        <translation>รูปแบบการตอบกลับไม่ถูกต้อง</translation>
    </message>
    <message id="cryptoErrorInvalidInput">
        <source>Invalid input: %1</source>
        <translation>ข้อมูลนำเข้าไม่ถูกต้อง: %1</translation>
    </message>
    <message id="cryptoErrorKeyLength">
        <source>Wrong key length: expected %1 bytes, got %2</source>
        <translation>ความยาวคีย์ไม่ถูกต้อง: ควรเป็น %1 ไบต์ แต่ได้ %2</translation>
    </message>
    <message id="cryptoErrorIVLength">
        <source>Wrong IV length: expected %1 bytes, got %2</source>
        <translation>ความยาว IV ไม่ถูกต้อง: ควรเป็น %1 ไบต์ แต่ได้ %2</translation>
    </message>
    <message id="cryptoErrorEncryptionFailed">
        <source>Encryption failed, status code: %1</source>
        <translation>การเข้ารหัสล้มเหลว รหัสสถานะ: %1</translation>
    </message>
    <message id="cryptoErrorDecryptionFailed">
        <source>Decryption failed, status code: %1</source>
        <translation>การถอดรหัสล้มเหลว รหัสสถานะ: %1</translation>
    </message>
    <message id="cryptoErrorBase64">
        <source>Base64 decoding failed</source>
        <translation>การถอดรหัส Base64 ล้มเหลว</translation>
    </message>
    <message id="cryptoErrorJSON">
        <source>JSON serialization failed</source>
        <translation>การแปลง JSON ล้มเหลว</translation>
    </message>
    <message id="cryptoInputKeyNotUTF8">
        <source>the key cannot be converted to UTF-8 data</source>
        <translation>ไม่สามารถแปลงคีย์เป็นข้อมูล UTF-8 ได้</translation>
    </message>
    <message id="cryptoInputIVNotUTF8">
        <source>the IV cannot be converted to UTF-8 data</source>
        <translation>ไม่สามารถแปลง IV เป็นข้อมูล UTF-8 ได้</translation>
    </message>
    <message id="cryptoInputPlaintextNotUTF8">
        <source>the plain text cannot be converted to UTF-8 data</source>
        <translation>ไม่สามารถแปลงข้อความธรรมดาเป็นข้อมูล UTF-8 ได้</translation>
    </message>
</context>
</TS>
