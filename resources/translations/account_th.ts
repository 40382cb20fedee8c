<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name></name>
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
        <source>My Favorites</source>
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
    <message id="profileRateNoStore">
        <source>The store page is not available.</source>
        <translation>หน้าร้านค้าไม่พร้อมใช้งาน</translation>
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
    <message id="accountEmailBinding">
        <source>E-mail</source>
        <translation>อีเมล</translation>
    </message>
    <message id="accountAppleBinding">
        <source>Apple ID</source>
        <translation>Apple ID</translation>
    </message>
    <message id="accountBound">
        <source>Bound</source>
        <translation>เชื่อมแล้ว</translation>
    </message>
    <message id="accountBind">
        <source>Bind</source>
        <translation>เชื่อม</translation>
    </message>
    <message id="accountChangePassword">
        <source>Change Password</source>
        <translation>เปลี่ยนรหัสผ่าน</translation>
    </message>
    <message id="accountDeleteAccount">
        <source>Delete Account</source>
        <translation>ลบบัญชี</translation>
    </message>
    <message id="accountDeleteAccountDesc">
        <source>Your account, its sign-ins and its synced favorites and history are deleted from our servers. This cannot be undone.</source>
        <translation>บัญชีของคุณ วิธีลงชื่อเข้าใช้ รายการโปรดและประวัติที่ซิงค์ไว้จะถูกลบออกจากเซิร์ฟเวอร์ของเรา และไม่สามารถกู้คืนได้</translation>
    </message>
    <message id="accountDeleteAccountSuccess">
        <source>Your account has been deleted.</source>
        <translation>ลบบัญชีของคุณแล้ว</translation>
    </message>
    <message id="accountDeleteAccountFailed">
        <source>The account could not be deleted</source>
        <translation>ลบบัญชีไม่สำเร็จ</translation>
    </message>
    <message id="accountBindRequireSocial">
        <source>An e-mail can be bound only to an account that signs in with Apple.</source>
        <translation>เชื่อมอีเมลได้เฉพาะบัญชีที่ลงชื่อเข้าใช้ด้วย Apple เท่านั้น</translation>
    </message>
    <message id="accountEmailAlreadyBound">
        <source>An e-mail address is already bound to this account.</source>
        <translation>บัญชีนี้เชื่อมอีเมลไว้แล้ว</translation>
    </message>
    <message id="accountAppleBindingInvalidResponse">
        <source>The sign-in did not return a usable identity.</source>
        <translation>การลงชื่อเข้าใช้ไม่ได้ส่งข้อมูลตัวตนที่ใช้ได้กลับมา</translation>
    </message>
    <message id="accountBindSuccess">
        <source>Bound successfully.</source>
        <translation>เชื่อมสำเร็จ</translation>
    </message>
    <message id="accountBindFailed">
        <source>Binding failed</source>
        <translation>เชื่อมไม่สำเร็จ</translation>
    </message>
    <message id="accountChangePasswordNoEmail">
        <source>This account has no e-mail sign-in.</source>
        <translation>บัญชีนี้ไม่มีการลงชื่อเข้าใช้ด้วยอีเมล</translation>
    </message>
    <message id="accountChangePasswordSuccess">
        <source>Your password has been changed.</source>
        <translation>เปลี่ยนรหัสผ่านแล้ว</translation>
    </message>
    <message id="accountChangePasswordFailed">
        <source>The password could not be changed</source>
        <translation>เปลี่ยนรหัสผ่านไม่สำเร็จ</translation>
    </message>
    <message id="settingsSyncData">
        <source>Sync across devices</source>
        <translation>ซิงค์ข้ามอุปกรณ์</translation>
    </message>
    <message id="settingsSyncDataDescription">
        <source>Keep favorites and watch history the same on every device you sign in on.</source>
        <translation>ให้รายการโปรดและประวัติการดูตรงกันในทุกอุปกรณ์ที่คุณลงชื่อเข้าใช้</translation>
    </message>
    <message id="commonSuccess">
        <source>Done</source>
        <translation>เรียบร้อย</translation>
    </message>
    <message id="commonLoading">
        <source>Loading…</source>
        <translation>กำลังโหลด…</translation>
    </message>
    <message id="commonUnknown">
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>ภาษาของระบบ</translation>
    </message>
    <message id="languageChangeMessage">
        <source>The new language takes effect the next time you open the app.</source>
        <translation>ภาษาใหม่จะมีผลเมื่อเปิดแอปครั้งถัดไป</translation>
    </message>
    <message id="backgroundPlaybackTitle">
        <source>Background playback</source>
        <translation>เล่นในพื้นหลัง</translation>
    </message>
    <message id="backgroundPlaybackDescription">
        <source>Keep playing in a small window when you switch away.</source>
        <translation>เล่นต่อในหน้าต่างเล็กเมื่อคุณสลับไปที่อื่น</translation>
    </message>
    <message id="wifiOnlyDownloadTitle">
        <source>Download on Wi-Fi only</source>
        <translation>Wi-Fi เท่านั้น</translation>
    </message>
    <message id="wifiOnlyDownloadDescription">
        <source>Downloads wait while there is no Wi-Fi.</source>
        <translation>การดาวน์โหลดจะรอจนกว่าจะมี Wi-Fi</translation>
    </message>
    <message id="defaultResolutionTitle">
        <source>Default resolution</source>
        <translation>ความละเอียดเริ่มต้น</translation>
    </message>
    <message id="defaultResolutionDescription">
        <source>The quality episodes start in.</source>
        <translation>คุณภาพที่ใช้เมื่อเริ่มเล่นตอน</translation>
    </message>
    <message id="settingsShowRecommendTab">
        <source>Show the For You tab</source>
        <translation>แสดงแท็บสำหรับคุณ</translation>
    </message>
    <message id="settingsShowRecommendTabDescription">
        <source>A feed of shows picked for you.</source>
        <translation>ฟีดซีรีส์ที่คัดมาเพื่อคุณ</translation>
    </message>
    <message id="privacyOptions">
        <source>Privacy options</source>
        <translation>ตัวเลือกความเป็นส่วนตัว</translation>
    </message>
    <message id="profilePrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
    <message id="profileTermsOfService">
        <source>Terms of Service</source>
        <translation>ข้อกำหนดการให้บริการ</translation>
    </message>
    <message id="profileClearCache">
        <source>Clear cache</source>
        <translation>ล้างแคช</translation>
    </message>
    <message id="profileClearCacheTitle">
        <source>Clear cache?</source>
        <translation>ล้างแคชหรือไม่</translation>
    </message>
    <message id="profileClearCacheMessage">
        <source>Cached pages, pictures, translations, your search history and your watch history are removed; with sync on, the watch history goes from your other devices too. Downloads stay.</source>
        <translation>หน้า รูปภาพ และคำแปลที่แคชไว้ ประวัติการค้นหา และประวัติการดูจะถูกลบ หากเปิดการซิงค์ไว้ ประวัติการดูในอุปกรณ์อื่นของคุณจะถูกลบด้วย ส่วนรายการดาวน์โหลดยังอยู่</translation>
    </message>
    <message id="profileClearCacheSuccess">
        <source>The cache has been cleared.</source>
        <translation>ล้างแคชแล้ว</translation>
    </message>
    <message id="supportTitle">
        <source>Contact Support</source>
        <translation>ติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message id="supportSendEmail">
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
    <message id="supportIssueType">
        <source>What is it about?</source>
        <translation>เรื่องอะไร</translation>
    </message>
    <message id="supportIssueDescription">
        <source>Description</source>
        <translation>รายละเอียด</translation>
    </message>
    <message id="supportIssueDescriptionPlaceholder">
        <source>Tell us what happened…</source>
        <translation>บอกเราว่าเกิดอะไรขึ้น…</translation>
    </message>
    <message id="supportIssueBug">
        <source>Bug</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message id="supportIssueFeature">
        <source>Suggestion</source>
        <translation>ข้อเสนอแนะ</translation>
    </message>
    <message id="supportIssueAccount">
        <source>Account</source>
        <translation>บัญชี</translation>
    </message>
    <message id="supportIssueVideo">
        <source>Playback</source>
        <translation>การเล่น</translation>
    </message>
    <message id="supportIssueOther">
        <source>Other</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message id="supportIssueTypeRequired">
        <source>Please choose what it is about.</source>
        <translation>โปรดเลือกเรื่องที่ต้องการแจ้ง</translation>
    </message>
    <message id="supportIssueDescriptionRequired">
        <source>Please describe the problem.</source>
        <translation>โปรดอธิบายปัญหา</translation>
    </message>
    <message id="supportSystemError">
        <source>Support mail is not available right now.</source>
        <translation>อีเมลฝ่ายสนับสนุนยังใช้ไม่ได้ในขณะนี้</translation>
    </message>
    <message id="supportEmailUrlEncodeFailed">
        <source>The mail could not be prepared.</source>
        <translation>เตรียมอีเมลไม่สำเร็จ</translation>
    </message>
    <message id="supportEmailInvalidUrl">
        <source>The mail could not be prepared.</source>
        <translation>เตรียมอีเมลไม่สำเร็จ</translation>
    </message>
    <message id="supportEmailCannotOpen">
        <source>No mail program could open the message.</source>
        <translation>ไม่มีแอปอีเมลที่เปิดข้อความได้</translation>
    </message>
    <message id="emailSupportRequest">
        <source>Support request</source>
        <translation>คำขอความช่วยเหลือ</translation>
    </message>
    <message id="emailIssueType">
        <source>Issue type</source>
        <translation>ประเภทปัญหา</translation>
    </message>
    <message id="emailIssueDescription">
        <source>Description</source>
        <translation>รายละเอียด</translation>
    </message>
    <message id="emailVideoInfo">
        <source>Video</source>
        <translation>วิดีโอ</translation>
    </message>
    <message id="emailVideoTitle">
        <source>Title</source>
        <translation>ชื่อเรื่อง</translation>
    </message>
    <message id="emailEpisodeNumber">
        <source>Episode</source>
        <translation>ตอน</translation>
    </message>
    <message id="emailUserInfo">
        <source>Account</source>
        <translation>บัญชี</translation>
    </message>
    <message id="emailUserId">
        <source>User ID</source>
        <translation>รหัสผู้ใช้</translation>
    </message>
    <message id="emailUsername">
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message id="emailEmail">
        <source>E-mail</source>
        <translation>อีเมล</translation>
    </message>
    <message id="emailUserNotLoggedIn">
        <source>Not signed in</source>
        <translation>ยังไม่ได้ลงชื่อเข้าใช้</translation>
    </message>
    <message id="emailNetworkInfo">
        <source>Network</source>
        <translation>เครือข่าย</translation>
    </message>
    <message id="emailNetworkType">
        <source>Connection</source>
        <translation>การเชื่อมต่อ</translation>
    </message>
    <message id="emailCarrier">
        <source>Carrier</source>
        <translation>ผู้ให้บริการ</translation>
    </message>
    <message id="emailPublicIP">
        <source>Public IP</source>
        <translation>IP สาธารณะ</translation>
    </message>
    <message id="emailUnableToFetch">
        <source>Unavailable</source>
        <translation>ไม่พร้อมใช้งาน</translation>
    </message>
    <message id="emailMobile">
        <source>Mobile data</source>
        <translation>ข้อมูลมือถือ</translation>
    </message>
    <message id="emailWifi">
        <source>Wi-Fi or wired</source>
        <translation>Wi-Fi หรือสาย LAN</translation>
    </message>
    <message id="emailNone">
        <source>Offline</source>
        <translation>ออฟไลน์</translation>
    </message>
    <message id="emailDeviceInfo">
        <source>Device</source>
        <translation>อุปกรณ์</translation>
    </message>
    <message id="emailDeviceModel">
        <source>Architecture</source>
        <translation>สถาปัตยกรรม</translation>
    </message>
    <message id="emailSystemVersion">
        <source>System</source>
        <translation>ระบบ</translation>
    </message>
    <message id="emailDeviceName">
        <source>Device name</source>
        <translation>ชื่ออุปกรณ์</translation>
    </message>
    <message id="emailDeviceId">
        <source>Device ID</source>
        <translation>รหัสอุปกรณ์</translation>
    </message>
    <message id="emailLanguage">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="emailTimezone">
        <source>Time zone</source>
        <translation>เขตเวลา</translation>
    </message>
    <message id="emailCacheSize">
        <source>Cache size</source>
        <translation>ขนาดแคช</translation>
    </message>
</context>
</TS>
