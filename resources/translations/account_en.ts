<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>account</name>
    <message id="authLogin">
        <source>Sign In</source>
        <translation>Sign In</translation>
    </message>
    <message id="authRegister">
        <source>Sign Up</source>
        <translation>Sign Up</translation>
    </message>
    <message id="authResetPassword">
        <source>Reset Password</source>
        <translation>Reset Password</translation>
    </message>
    <message id="authNoAccount">
        <source>No account yet?</source>
        <translation>No account yet?</translation>
    </message>
    <message id="authHasAccount">
        <source>Already have an account?</source>
        <translation>Already have an account?</translation>
    </message>
    <message id="authBackToLogin">
        <source>Back to sign in</source>
        <translation>Back to sign in</translation>
    </message>
    <message id="authEmail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="authPassword">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="authConfirmPassword">
        <source>Confirm password</source>
        <translation>Confirm password</translation>
    </message>
    <message id="authVerificationCode">
        <source>Verification code</source>
        <translation>Verification code</translation>
    </message>
    <message id="authNewPassword">
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message id="authConfirmNewPassword">
        <source>Confirm new password</source>
        <translation>Confirm new password</translation>
    </message>
    <message id="authSendCode">
        <source>Send code</source>
        <translation>Send code</translation>
    </message>
    <message id="authForgotPassword">
        <source>Forgot password?</source>
        <translation>Forgot password?</translation>
    </message>
    <message id="authAppleLogin">
        <source>Sign in with Apple</source>
        <translation>Sign in with Apple</translation>
    </message>
    <message id="authPasswordResetSuccess">
        <source>Your password has been reset. Sign in with the new one.</source>
        <translation>Your password has been reset. Sign in with the new one.</translation>
    </message>
    <message id="authLoginFailed">
        <source>Sign-in failed</source>
        <translation>Sign-in failed</translation>
    </message>
    <message id="authLoginRegister">
        <source>Sign In / Sign Up</source>
        <translation>Sign In / Sign Up</translation>
    </message>
    <message id="authLogout">
        <source>Sign Out</source>
        <translation>Sign Out</translation>
    </message>
    <message id="authLogoutConfirm">
        <source>Do you want to sign out?</source>
        <translation>Do you want to sign out?</translation>
    </message>
    <message id="authSendCodeFailed">
        <source>Could not send the code</source>
        <translation>Could not send the code</translation>
    </message>
    <message id="platformSignInNotAvailable">
        <source>Platform sign-in is not available on this device.</source>
        <translation>Platform sign-in is not available on this device.</translation>
    </message>
    <message id="validationAllFieldsRequired">
        <source>Please fill in every field.</source>
        <translation>Please fill in every field.</translation>
    </message>
    <message id="validationEmailFormat">
        <source>Please enter a valid e-mail address.</source>
        <translation>Please enter a valid e-mail address.</translation>
    </message>
    <message id="validationEmailEmpty">
        <source>Please enter your e-mail address.</source>
        <translation>Please enter your e-mail address.</translation>
    </message>
    <message id="validationPasswordLength">
        <source>The password must have at least 8 characters.</source>
        <translation>The password must have at least 8 characters.</translation>
    </message>
    <message id="validationPasswordComplexity">
        <source>The password needs at least three of: upper-case letters, lower-case letters, digits and special characters.</source>
        <translation>The password needs at least three of: upper-case letters, lower-case letters, digits and special characters.</translation>
    </message>
    <message id="validationPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>The passwords do not match.</translation>
    </message>
    <message id="validationCodeEmpty">
        <source>Please enter the verification code.</source>
        <translation>Please enter the verification code.</translation>
    </message>
    <message id="validationPasswordEmpty">
        <source>Please enter a password.</source>
        <translation>Please enter a password.</translation>
    </message>
    <message id="profileTitle">
        <source>Me</source>
        <translation>Me</translation>
    </message>
    <message id="profileWelcome">
        <source>Welcome to Corvale</source>
        <translation>Welcome to Corvale</translation>
    </message>
    <message id="profileUserId">
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message id="profileFavorites">
        <source>My Favourites</source>
        <translation>My Favourites</translation>
    </message>
    <message id="profileHistory">
        <source>Watch History</source>
        <translation>Watch History</translation>
    </message>
    <message id="profileDownloads">
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message id="profileRateApp">
        <source>Rate Us</source>
        <translation>Rate Us</translation>
    </message>
    <message id="profileShareApp">
        <source>Share the App</source>
        <translation>Share the App</translation>
    </message>
    <message id="profileShareAppMessage">
        <source>Watch short dramas with %1: %2</source>
        <translation>Watch short dramas with %1: %2</translation>
    </message>
    <message id="profileShareCopy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="profileShareCopied">
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message id="profileContactSupport">
        <source>Contact Support</source>
        <translation>Contact Support</translation>
    </message>
    <message id="profileSettings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="accountSettings">
        <source>Account Settings</source>
        <translation>Account Settings</translation>
    </message>
</context>
</TS>
