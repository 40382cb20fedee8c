<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name></name>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="commonOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="commonConfirm">
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message id="commonRetry">
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message id="commonError">
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
</context>
</TS>
