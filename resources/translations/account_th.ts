<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>account</name>
    <message id="authLogin">
        <source>Sign In</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message id="authRegister">
        <source>Sign Up</source>
        <translation>สมัครสมาชิก</translation>
    </message>
    <message id="authResetPassword">
        <source>Reset Password</source>
        <translation>รีเซ็ตรหัสผ่าน</translation>
    </message>
    <message id="authNoAccount">
        <source>No account yet?</source>
        <translation>ยังไม่มีบัญชีใช่ไหม</translation>
    </message>
    <message id="authHasAccount">
        <source>Already have an account?</source>
        <translation>มีบัญชีอยู่แล้วใช่ไหม</translation>
    </message>
    <message id="authBackToLogin">
        <source>Back to sign in</source>
        <translation>กลับไปหน้าเข้าสู่ระบบ</translation>
    </message>
    <message id="authEmail">
        <source>E-mail</source>
        <translation>อีเมล</translation>
    </message>
    <message id="authPassword">
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message id="authConfirmPassword">
        <source>Confirm password</source>
        <translation>ยืนยันรหัสผ่าน</translation>
    </message>
    <message id="authVerificationCode">
        <source>Verification code</source>
        <translation>รหัสยืนยัน</translation>
    </message>
    <message id="authNewPassword">
        <source>New password</source>
        <translation>รหัสผ่านใหม่</translation>
    </message>
    <message id="authConfirmNewPassword">
        <source>Confirm new password</source>
        <translation>ยืนยันรหัสผ่านใหม่</translation>
    </message>
    <message id="authSendCode">
        <source>Send code</source>
        <translation>ส่งรหัส</translation>
    </message>
    <message id="authForgotPassword">
        <source>Forgot password?</source>
        <translation>ลืมรหัสผ่านใช่ไหม</translation>
    </message>
    <message id="authAppleLogin">
        <source>Sign in with Apple</source>
        <translation>ลงชื่อเข้าใช้ด้วย Apple</translation>
    </message>
    <message id="authPasswordResetSuccess">
        <source>Your password has been reset. Sign in with the new one.</source>
        <translation>รีเซ็ตรหัสผ่านแล้ว ลงชื่อเข้าใช้ด้วยรหัสผ่านใหม่</translation>
    </message>
    <message id="authLoginFailed">
        <source>Sign-in failed</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ</translation>
    </message>
    <message id="authLoginRegister">
        <source>Sign In / Sign Up</source>
        <translation>เข้าสู่ระบบ / สมัคร</translation>
    </message>
    <message id="authLogout">
        <source>Sign Out</source>
        <translation>ออกจากระบบ</translation>
    </message>
    <message id="authLogoutConfirm">
        <source>Do you want to sign out?</source>
        <translation>ต้องการออกจากระบบไหม</translation>
    </message>
    <message id="authSendCodeFailed">
        <source>Could not send the code</source>
        <translation>ส่งรหัสไม่สำเร็จ</translation>
    </message>
    <message id="platformSignInNotAvailable">
        <source>Platform sign-in is not available on this device.</source>
        <translation>ไม่สามารถลงชื่อเข้าใช้ผ่านแพลตฟอร์มบนอุปกรณ์นี้</translation>
    </message>
    <message id="validationAllFieldsRequired">
        <source>Please fill in every field.</source>
        <translation>โปรดกรอกข้อมูลให้ครบทุกช่อง</translation>
    </message>
    <message id="validationEmailFormat">
        <source>Please enter a valid e-mail address.</source>
        <translation>โปรดป้อนอีเมลที่ถูกต้อง</translation>
    </message>
    <message id="validationEmailEmpty">
        <source>Please enter your e-mail address.</source>
        <translation>โปรดป้อนอีเมลของคุณ</translation>
    </message>
    <message id="validationPasswordLength">
        <source>The password must have at least 8 characters.</source>
        <translation>รหัสผ่านต้องมีอย่างน้อย 8 ตัวอักษร</translation>
    </message>
    <message id="validationPasswordComplexity">
        <source>The password needs at least three of: upper-case letters, lower-case letters, digits and special characters.</source>
        <translation>รหัสผ่านต้องมีอย่างน้อยสามอย่างจาก: ตัวพิมพ์ใหญ่ ตัวพิมพ์เล็ก ตัวเลข และอักขระพิเศษ</translation>
    </message>
    <message id="validationPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>รหัสผ่านไม่ตรงกัน</translation>
    </message>
    <message id="validationCodeEmpty">
        <source>Please enter the verification code.</source>
        <translation>โปรดป้อนรหัสยืนยัน</translation>
    </message>
    <message id="validationPasswordEmpty">
        <source>Please enter a password.</source>
        <translation>โปรดป้อนรหัสผ่าน</translation>
    </message>
    <message id="profileTitle">
        <source>Me</source>
        <translation>ฉัน</translation>
    </message>
    <message id="profileWelcome">
        <source>Welcome to Corvale</source>
        <translation>ยินดีต้อนรับสู่ Corvale</translation>
    </message>
    <message id="profileUserId">
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message id="profileFavorites">
        <source>My Favourites</source>
        <translation>รายการโปรดของฉัน</translation>
    </message>
    <message id="profileHistory">
        <source>Watch History</source>
        <translation>ประวัติการดู</translation>
    </message>
    <message id="profileDownloads">
        <source>Downloads</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message id="profileRateApp">
        <source>Rate Us</source>
        <translation>ให้คะแนนเรา</translation>
    </message>
    <message id="profileShareApp">
        <source>Share the App</source>
        <translation>แชร์แอป</translation>
    </message>
    <message id="profileShareAppMessage">
        <source>Watch short dramas with %1: %2</source>
        <translation>ดูละครสั้นกับ %1: %2</translation>
    </message>
    <message id="profileShareCopy">
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message id="profileShareCopied">
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message id="profileContactSupport">
        <source>Contact Support</source>
        <translation>ติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message id="profileSettings">
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message id="accountSettings">
        <source>Account Settings</source>
        <translation>การตั้งค่าบัญชี</translation>
    </message>
</context>
</TS>
