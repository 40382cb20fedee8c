<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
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
        <source>My Favorites</source>
        <translation>My Favorites</translation>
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
    <message id="profileRateNoStore">
        <source>The store page is not available.</source>
        <translation>The store page is not available.</translation>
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
    <message id="accountEmailBinding">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="accountAppleBinding">
        <source>Apple ID</source>
        <translation>Apple ID</translation>
    </message>
    <message id="accountBound">
        <source>Bound</source>
        <translation>Bound</translation>
    </message>
    <message id="accountBind">
        <source>Bind</source>
        <translation>Bind</translation>
    </message>
    <message id="accountChangePassword">
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message id="accountDeleteAccount">
        <source>Delete Account</source>
        <translation>Delete Account</translation>
    </message>
    <message id="accountDeleteAccountDesc">
        <source>Your account, its sign-ins and its synced favorites and history are deleted from our servers. This cannot be undone.</source>
        <translation>Your account, its sign-ins and its synced favorites and history are deleted from our servers. This cannot be undone.</translation>
    </message>
    <message id="accountDeleteAccountSuccess">
        <source>Your account has been deleted.</source>
        <translation>Your account has been deleted.</translation>
    </message>
    <message id="accountDeleteAccountFailed">
        <source>The account could not be deleted</source>
        <translation>The account could not be deleted</translation>
    </message>
    <message id="accountBindRequireSocial">
        <source>An e-mail can be bound only to an account that signs in with Apple.</source>
        <translation>An e-mail can be bound only to an account that signs in with Apple.</translation>
    </message>
    <message id="accountEmailAlreadyBound">
        <source>An e-mail address is already bound to this account.</source>
        <translation>An e-mail address is already bound to this account.</translation>
    </message>
    <message id="accountAppleBindingInvalidResponse">
        <source>The sign-in did not return a usable identity.</source>
        <translation>The sign-in did not return a usable identity.</translation>
    </message>
    <message id="accountBindSuccess">
        <source>Bound successfully.</source>
        <translation>Bound successfully.</translation>
    </message>
    <message id="accountBindFailed">
        <source>Binding failed</source>
        <translation>Binding failed</translation>
    </message>
    <message id="accountChangePasswordNoEmail">
        <source>This account has no e-mail sign-in.</source>
        <translation>This account has no e-mail sign-in.</translation>
    </message>
    <message id="accountChangePasswordSuccess">
        <source>Your password has been changed.</source>
        <translation>Your password has been changed.</translation>
    </message>
    <message id="accountChangePasswordFailed">
        <source>The password could not be changed</source>
        <translation>The password could not be changed</translation>
    </message>
    <message id="settingsSyncData">
        <source>Sync across devices</source>
        <translation>Sync across devices</translation>
    </message>
    <message id="settingsSyncDataDescription">
        <source>Keep favorites and watch history the same on every device you sign in on.</source>
        <translation>Keep favorites and watch history the same on every device you sign in on.</translation>
    </message>
    <message id="commonSuccess">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="commonLoading">
        <source>Loading…</source>
        <translation>Loading…</translation>
    </message>
    <message id="commonUnknown">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>System language</translation>
    </message>
    <message id="languageChangeMessage">
        <source>The new language takes effect the next time you open the app.</source>
        <translation>The new language takes effect the next time you open the app.</translation>
    </message>
    <message id="backgroundPlaybackTitle">
        <source>Background playback</source>
        <translation>Background playback</translation>
    </message>
    <message id="backgroundPlaybackDescription">
        <source>Keep playing in a small window when you switch away.</source>
        <translation>Keep playing in a small window when you switch away.</translation>
    </message>
    <message id="wifiOnlyDownloadTitle">
        <source>Download on Wi-Fi only</source>
        <translation>Download on Wi-Fi only</translation>
    </message>
    <message id="wifiOnlyDownloadDescription">
        <source>Downloads wait while there is no Wi-Fi.</source>
        <translation>Downloads wait while there is no Wi-Fi.</translation>
    </message>
    <message id="defaultResolutionTitle">
        <source>Default resolution</source>
        <translation>Default resolution</translation>
    </message>
    <message id="defaultResolutionDescription">
        <source>The quality episodes start in.</source>
        <translation>The quality episodes start in.</translation>
    </message>
    <message id="settingsShowRecommendTab">
        <source>Show the For You tab</source>
        <translation>Show the For You tab</translation>
    </message>
    <message id="settingsShowRecommendTabDescription">
        <source>A feed of shows picked for you.</source>
        <translation>A feed of shows picked for you.</translation>
    </message>
    <message id="privacyOptions">
        <source>Privacy options</source>
        <translation>Privacy options</translation>
    </message>
    <message id="profilePrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message id="profileTermsOfService">
        <source>Terms of Service</source>
        <translation>Terms of Service</translation>
    </message>
    <message id="profileClearCache">
        <source>Clear cache</source>
        <translation>Clear cache</translation>
    </message>
    <message id="profileClearCacheTitle">
        <source>Clear cache?</source>
        <translation>Clear cache?</translation>
    </message>
    <message id="profileClearCacheMessage">
        <source>Cached pages, pictures, translations, your search history and your watch history are removed; with sync on, the watch history goes from your other devices too. Downloads stay.</source>
        <translation>Cached pages, pictures, translations, your search history and your watch history are removed; with sync on, the watch history goes from your other devices too. Downloads stay.</translation>
    </message>
    <message id="profileClearCacheSuccess">
        <source>The cache has been cleared.</source>
        <translation>The cache has been cleared.</translation>
    </message>
    <message id="supportTitle">
        <source>Contact Support</source>
        <translation>Contact Support</translation>
    </message>
    <message id="supportSendEmail">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="supportIssueType">
        <source>What is it about?</source>
        <translation>What is it about?</translation>
    </message>
    <message id="supportIssueDescription">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="supportIssueDescriptionPlaceholder">
        <source>Tell us what happened…</source>
        <translation>Tell us what happened…</translation>
    </message>
    <message id="supportIssueBug">
        <source>Bug</source>
        <translation>Bug</translation>
    </message>
    <message id="supportIssueFeature">
        <source>Suggestion</source>
        <translation>Suggestion</translation>
    </message>
    <message id="supportIssueAccount">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="supportIssueVideo">
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message id="supportIssueOther">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="supportIssueTypeRequired">
        <source>Please choose what it is about.</source>
        <translation>Please choose what it is about.</translation>
    </message>
    <message id="supportIssueDescriptionRequired">
        <source>Please describe the problem.</source>
        <translation>Please describe the problem.</translation>
    </message>
    <message id="supportSystemError">
        <source>Support mail is not available right now.</source>
        <translation>Support mail is not available right now.</translation>
    </message>
    <message id="supportEmailUrlEncodeFailed">
        <source>The mail could not be prepared.</source>
        <translation>The mail could not be prepared.</translation>
    </message>
    <message id="supportEmailInvalidUrl">
        <source>The mail could not be prepared.</source>
        <translation>The mail could not be prepared.</translation>
    </message>
    <message id="supportEmailCannotOpen">
        <source>No mail program could open the message.</source>
        <translation>No mail program could open the message.</translation>
    </message>
    <message id="emailSupportRequest">
        <source>Support request</source>
        <translation>Support request</translation>
    </message>
    <message id="emailIssueType">
        <source>Issue type</source>
        <translation>Issue type</translation>
    </message>
    <message id="emailIssueDescription">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="emailVideoInfo">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="emailVideoTitle">
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message id="emailEpisodeNumber">
        <source>Episode</source>
        <translation>Episode</translation>
    </message>
    <message id="emailUserInfo">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="emailUserId">
        <source>User ID</source>
        <translation>User ID</translation>
    </message>
    <message id="emailUsername">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="emailEmail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="emailUserNotLoggedIn">
        <source>Not signed in</source>
        <translation>Not signed in</translation>
    </message>
    <message id="emailNetworkInfo">
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message id="emailNetworkType">
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message id="emailCarrier">
        <source>Carrier</source>
        <translation>Carrier</translation>
    </message>
    <message id="emailPublicIP">
        <source>Public IP</source>
        <translation>Public IP</translation>
    </message>
    <message id="emailUnableToFetch">
        <source>Unavailable</source>
        <translation>Unavailable</translation>
    </message>
    <message id="emailMobile">
        <source>Mobile data</source>
        <translation>Mobile data</translation>
    </message>
    <message id="emailWifi">
        <source>Wi-Fi or wired</source>
        <translation>Wi-Fi or wired</translation>
    </message>
    <message id="emailNone">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="emailDeviceInfo">
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message id="emailDeviceModel">
        <source>Architecture</source>
        <translation>Architecture</translation>
    </message>
    <message id="emailSystemVersion">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="emailDeviceName">
        <source>Device name</source>
        <translation>Device name</translation>
    </message>
    <message id="emailDeviceId">
        <source>Device ID</source>
        <translation>Device ID</translation>
    </message>
    <message id="emailLanguage">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="emailTimezone">
        <source>Time zone</source>
        <translation>Time zone</translation>
    </message>
    <message id="emailCacheSize">
        <source>Cache size</source>
        <translation>Cache size</translation>
    </message>
</context>
</TS>
