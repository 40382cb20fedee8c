<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>account</name>
    <message id="authLogin">
        <source>Sign In</source>
        <translation>登入</translation>
    </message>
    <message id="authRegister">
        <source>Sign Up</source>
        <translation>註冊</translation>
    </message>
    <message id="authResetPassword">
        <source>Reset Password</source>
        <translation>重設密碼</translation>
    </message>
    <message id="authNoAccount">
        <source>No account yet?</source>
        <translation>還沒有帳號？</translation>
    </message>
    <message id="authHasAccount">
        <source>Already have an account?</source>
        <translation>已經有帳號？</translation>
    </message>
    <message id="authBackToLogin">
        <source>Back to sign in</source>
        <translation>返回登入</translation>
    </message>
    <message id="authEmail">
        <source>E-mail</source>
        <translation>電子郵件</translation>
    </message>
    <message id="authPassword">
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message id="authConfirmPassword">
        <source>Confirm password</source>
        <translation>確認密碼</translation>
    </message>
    <message id="authVerificationCode">
        <source>Verification code</source>
        <translation>驗證碼</translation>
    </message>
    <message id="authNewPassword">
        <source>New password</source>
        <translation>新密碼</translation>
    </message>
    <message id="authConfirmNewPassword">
        <source>Confirm new password</source>
        <translation>確認新密碼</translation>
    </message>
    <message id="authSendCode">
        <source>Send code</source>
        <translation>傳送驗證碼</translation>
    </message>
    <message id="authForgotPassword">
        <source>Forgot password?</source>
        <translation>忘記密碼？</translation>
    </message>
    <message id="authAppleLogin">
        <source>Sign in with Apple</source>
        <translation>透過 Apple 登入</translation>
    </message>
    <message id="authPasswordResetSuccess">
        <source>Your password has been reset. Sign in with the new one.</source>
        <translation>密碼已重設，請使用新密碼登入。</translation>
    </message>
    <message id="authLoginFailed">
        <source>Sign-in failed</source>
        <translation>登入失敗</translation>
    </message>
    <message id="authLoginRegister">
        <source>Sign In / Sign Up</source>
        <translation>登入／註冊</translation>
    </message>
    <message id="authLogout">
        <source>Sign Out</source>
        <translation>登出</translation>
    </message>
    <message id="authLogoutConfirm">
        <source>Do you want to sign out?</source>
        <translation>確定要登出嗎？</translation>
    </message>
    <message id="authSendCodeFailed">
        <source>Could not send the code</source>
        <translation>無法傳送驗證碼</translation>
    </message>
    <message id="platformSignInNotAvailable">
        <source>Platform sign-in is not available on this device.</source>
        <translation>此裝置無法使用平台登入。</translation>
    </message>
    <message id="validationAllFieldsRequired">
        <source>Please fill in every field.</source>
        <translation>請填寫所有欄位。</translation>
    </message>
    <message id="validationEmailFormat">
        <source>Please enter a valid e-mail address.</source>
        <translation>請輸入有效的電子郵件地址。</translation>
    </message>
    <message id="validationEmailEmpty">
        <source>Please enter your e-mail address.</source>
        <translation>請輸入您的電子郵件地址。</translation>
    </message>
    <message id="validationPasswordLength">
        <source>The password must have at least 8 characters.</source>
        <translation>密碼至少需要 8 個字元。</translation>
    </message>
    <message id="validationPasswordComplexity">
        <source>The password needs at least three of: upper-case letters, lower-case letters, digits and special characters.</source>
        <translation>密碼需包含大寫字母、小寫字母、數字、特殊字元中的至少三種。</translation>
    </message>
    <message id="validationPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>兩次輸入的密碼不一致。</translation>
    </message>
    <message id="validationCodeEmpty">
        <source>Please enter the verification code.</source>
        <translation>請輸入驗證碼。</translation>
    </message>
    <message id="validationPasswordEmpty">
        <source>Please enter a password.</source>
        <translation>請輸入密碼。</translation>
    </message>
    <message id="profileTitle">
        <source>Me</source>
        <translation>我的</translation>
    </message>
    <message id="profileWelcome">
        <source>Welcome to Corvale</source>
        <translation>歡迎來到 Corvale</translation>
    </message>
    <message id="profileUserId">
        <source>ID: %1</source>
        <translation>ID：%1</translation>
    </message>
    <message id="profileFavorites">
        <source>My Favourites</source>
        <translation>我的收藏</translation>
    </message>
    <message id="profileHistory">
        <source>Watch History</source>
        <translation>觀看紀錄</translation>
    </message>
    <message id="profileDownloads">
        <source>Downloads</source>
        <translation>下載</translation>
    </message>
    <message id="profileRateApp">
        <source>Rate Us</source>
        <translation>給我們評分</translation>
    </message>
    <message id="profileShareApp">
        <source>Share the App</source>
        <translation>分享 App</translation>
    </message>
    <message id="profileShareAppMessage">
        <source>Watch short dramas with %1: %2</source>
        <translation>用 %1 看短劇：%2</translation>
    </message>
    <message id="profileShareCopy">
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message id="profileShareCopied">
        <source>Copied</source>
        <translation>已複製</translation>
    </message>
    <message id="profileContactSupport">
        <source>Contact Support</source>
        <translation>聯絡客服</translation>
    </message>
    <message id="profileSettings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="accountSettings">
        <source>Account Settings</source>
        <translation>帳號設定</translation>
    </message>
</context>
</TS>
