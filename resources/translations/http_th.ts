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
</context>
</TS>
