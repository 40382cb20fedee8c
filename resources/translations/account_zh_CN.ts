<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>account</name>
    <message id="authLogin">
        <source>Sign In</source>
        <translation>登录</translation>
    </message>
    <message id="authRegister">
        <source>Sign Up</source>
        <translation>注册</translation>
    </message>
    <message id="authResetPassword">
        <source>Reset Password</source>
        <translation>重置密码</translation>
    </message>
    <message id="authNoAccount">
        <source>No account yet?</source>
        <translation>还没有账号？</translation>
    </message>
    <message id="authHasAccount">
        <source>Already have an account?</source>
        <translation>已有账号？</translation>
    </message>
    <message id="authBackToLogin">
        <source>Back to sign in</source>
        <translation>返回登录</translation>
    </message>
    <message id="authEmail">
        <source>E-mail</source>
        <translation>邮箱</translation>
    </message>
    <message id="authPassword">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="authConfirmPassword">
        <source>Confirm password</source>
        <translation>确认密码</translation>
    </message>
    <message id="authVerificationCode">
        <source>Verification code</source>
        <translation>验证码</translation>
    </message>
    <message id="authNewPassword">
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message id="authConfirmNewPassword">
        <source>Confirm new password</source>
        <translation>确认新密码</translation>
    </message>
    <message id="authSendCode">
        <source>Send code</source>
        <translation>发送验证码</translation>
    </message>
    <message id="authForgotPassword">
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message id="authAppleLogin">
        <source>Sign in with Apple</source>
        <translation>通过 Apple 登录</translation>
    </message>
    <message id="authPasswordResetSuccess">
        <source>Your password has been reset. Sign in with the new one.</source>
        <translation>密码已重置，请使用新密码登录。</translation>
    </message>
    <message id="authLoginFailed">
        <source>Sign-in failed</source>
        <translation>登录失败</translation>
    </message>
    <message id="authLoginRegister">
        <source>Sign In / Sign Up</source>
        <translation>登录 / 注册</translation>
    </message>
    <message id="authLogout">
        <source>Sign Out</source>
        <translation>退出登录</translation>
    </message>
    <message id="authLogoutConfirm">
        <source>Do you want to sign out?</source>
        <translation>确定要退出登录吗？</translation>
    </message>
    <message id="authSendCodeFailed">
        <source>Could not send the code</source>
        <translation>验证码发送失败</translation>
    </message>
    <message id="platformSignInNotAvailable">
        <source>Platform sign-in is not available on this device.</source>
        <translation>此设备不支持平台登录。</translation>
    </message>
    <message id="validationAllFieldsRequired">
        <source>Please fill in every field.</source>
        <translation>请填写所有字段。</translation>
    </message>
    <message id="validationEmailFormat">
        <source>Please enter a valid e-mail address.</source>
        <translation>请输入有效的邮箱地址。</translation>
    </message>
    <message id="validationEmailEmpty">
        <source>Please enter your e-mail address.</source>
        <translation>请输入邮箱地址。</translation>
    </message>
    <message id="validationPasswordLength">
        <source>The password must have at least 8 characters.</source>
        <translation>密码至少需要 8 个字符。</translation>
    </message>
    <message id="validationPasswordComplexity">
        <source>The password needs at least three of: upper-case letters, lower-case letters, digits and special characters.</source>
        <translation>密码需包含大写字母、小写字母、数字和特殊字符中的至少三种。</translation>
    </message>
    <message id="validationPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message id="validationCodeEmpty">
        <source>Please enter the verification code.</source>
        <translation>请输入验证码。</translation>
    </message>
    <message id="validationPasswordEmpty">
        <source>Please enter a password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message id="profileTitle">
        <source>Me</source>
        <translation>我的</translation>
    </message>
    <message id="profileWelcome">
        <source>Welcome to Corvale</source>
        <translation>欢迎来到 Corvale</translation>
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
        <translation>观看历史</translation>
    </message>
    <message id="profileDownloads">
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message id="profileRateApp">
        <source>Rate Us</source>
        <translation>给我们评分</translation>
    </message>
    <message id="profileShareApp">
        <source>Share the App</source>
        <translation>分享应用</translation>
    </message>
    <message id="profileShareAppMessage">
        <source>Watch short dramas with %1: %2</source>
        <translation>用 %1 看短剧：%2</translation>
    </message>
    <message id="profileShareCopy">
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message id="profileShareCopied">
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message id="profileContactSupport">
        <source>Contact Support</source>
        <translation>联系客服</translation>
    </message>
    <message id="profileSettings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="accountSettings">
        <source>Account Settings</source>
        <translation>账号设置</translation>
    </message>
</context>
</TS>
