<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name></name>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="commonOK">
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message id="commonConfirm">
        <source>Confirm</source>
        <translation>ยืนยัน</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message id="commonRetry">
        <source>Retry</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message id="commonError">
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
</context>
</TS>
