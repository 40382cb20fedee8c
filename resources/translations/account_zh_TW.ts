<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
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
        <source>My Favorites</source>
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
    <message id="profileRateNoStore">
        <source>The store page is not available.</source>
        <translation>商店頁面無法使用。</translation>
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
    <message id="accountEmailBinding">
        <source>E-mail</source>
        <translation>電子郵件</translation>
    </message>
    <message id="accountAppleBinding">
        <source>Apple ID</source>
        <translation>Apple ID</translation>
    </message>
    <message id="accountBound">
        <source>Bound</source>
        <translation>已綁定</translation>
    </message>
    <message id="accountBind">
        <source>Bind</source>
        <translation>綁定</translation>
    </message>
    <message id="accountChangePassword">
        <source>Change Password</source>
        <translation>修改密碼</translation>
    </message>
    <message id="accountDeleteAccount">
        <source>Delete Account</source>
        <translation>刪除帳號</translation>
    </message>
    <message id="accountDeleteAccountDesc">
        <source>Your account, its sign-ins and its synced favorites and history are deleted from our servers. This cannot be undone.</source>
        <translation>你的帳號、登入方式以及已同步的收藏和觀看紀錄將從伺服器刪除，且無法復原。</translation>
    </message>
    <message id="accountDeleteAccountSuccess">
        <source>Your account has been deleted.</source>
        <translation>你的帳號已刪除。</translation>
    </message>
    <message id="accountDeleteAccountFailed">
        <source>The account could not be deleted</source>
        <translation>無法刪除帳號</translation>
    </message>
    <message id="accountBindRequireSocial">
        <source>An e-mail can be bound only to an account that signs in with Apple.</source>
        <translation>只有使用 Apple 登入的帳號才能綁定電子郵件。</translation>
    </message>
    <message id="accountEmailAlreadyBound">
        <source>An e-mail address is already bound to this account.</source>
        <translation>此帳號已綁定電子郵件。</translation>
    </message>
    <message id="accountAppleBindingInvalidResponse">
        <source>The sign-in did not return a usable identity.</source>
        <translation>登入未傳回有效的身分資訊。</translation>
    </message>
    <message id="accountBindSuccess">
        <source>Bound successfully.</source>
        <translation>綁定成功。</translation>
    </message>
    <message id="accountBindFailed">
        <source>Binding failed</source>
        <translation>綁定失敗</translation>
    </message>
    <message id="accountChangePasswordNoEmail">
        <source>This account has no e-mail sign-in.</source>
        <translation>此帳號沒有電子郵件登入方式。</translation>
    </message>
    <message id="accountChangePasswordSuccess">
        <source>Your password has been changed.</source>
        <translation>密碼已修改。</translation>
    </message>
    <message id="accountChangePasswordFailed">
        <source>The password could not be changed</source>
        <translation>無法修改密碼</translation>
    </message>
    <message id="settingsSyncData">
        <source>Sync across devices</source>
        <translation>多裝置同步</translation>
    </message>
    <message id="settingsSyncDataDescription">
        <source>Keep favorites and watch history the same on every device you sign in on.</source>
        <translation>在所有登入的裝置上同步收藏和觀看紀錄。</translation>
    </message>
    <message id="commonSuccess">
        <source>Done</source>
        <translation>成功</translation>
    </message>
    <message id="commonLoading">
        <source>Loading…</source>
        <translation>載入中…</translation>
    </message>
    <message id="commonUnknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>跟隨系統</translation>
    </message>
    <message id="languageChangeMessage">
        <source>The new language takes effect the next time you open the app.</source>
        <translation>新語言將在下次開啟應用程式時生效。</translation>
    </message>
    <message id="backgroundPlaybackTitle">
        <source>Background playback</source>
        <translation>背景播放</translation>
    </message>
    <message id="backgroundPlaybackDescription">
        <source>Keep playing in a small window when you switch away.</source>
        <translation>切換到其他應用程式時在小視窗中繼續播放。</translation>
    </message>
    <message id="wifiOnlyDownloadTitle">
        <source>Download on Wi-Fi only</source>
        <translation>僅透過 Wi-Fi 下載</translation>
    </message>
    <message id="wifiOnlyDownloadDescription">
        <source>Downloads wait while there is no Wi-Fi.</source>
        <translation>沒有 Wi-Fi 時下載會暫停等待。</translation>
    </message>
    <message id="defaultResolutionTitle">
        <source>Default resolution</source>
        <translation>預設畫質</translation>
    </message>
    <message id="defaultResolutionDescription">
        <source>The quality episodes start in.</source>
        <translation>劇集開始播放時的畫質。</translation>
    </message>
    <message id="settingsShowRecommendTab">
        <source>Show the For You tab</source>
        <translation>顯示推薦分頁</translation>
    </message>
    <message id="settingsShowRecommendTabDescription">
        <source>A feed of shows picked for you.</source>
        <translation>為你推薦的短劇。</translation>
    </message>
    <message id="privacyOptions">
        <source>Privacy options</source>
        <translation>隱私選項</translation>
    </message>
    <message id="profilePrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>隱私權政策</translation>
    </message>
    <message id="profileTermsOfService">
        <source>Terms of Service</source>
        <translation>服務條款</translation>
    </message>
    <message id="profileClearCache">
        <source>Clear cache</source>
        <translation>清除快取</translation>
    </message>
    <message id="profileClearCacheTitle">
        <source>Clear cache?</source>
        <translation>要清除快取嗎？</translation>
    </message>
    <message id="profileClearCacheMessage">
        <source>Cached pages, pictures, translations, your search history and your watch history are removed; with sync on, the watch history goes from your other devices too. Downloads stay.</source>
        <translation>將刪除快取的頁面、圖片、翻譯、搜尋紀錄和觀看紀錄；開啟同步時，你其他裝置上的觀看紀錄也會被刪除。下載內容會保留。</translation>
    </message>
    <message id="profileClearCacheSuccess">
        <source>The cache has been cleared.</source>
        <translation>快取已清除。</translation>
    </message>
    <message id="supportTitle">
        <source>Contact Support</source>
        <translation>聯絡客服</translation>
    </message>
    <message id="supportSendEmail">
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message id="supportIssueType">
        <source>What is it about?</source>
        <translation>問題類型</translation>
    </message>
    <message id="supportIssueDescription">
        <source>Description</source>
        <translation>問題描述</translation>
    </message>
    <message id="supportIssueDescriptionPlaceholder">
        <source>Tell us what happened…</source>
        <translation>請描述你遇到的問題…</translation>
    </message>
    <message id="supportIssueBug">
        <source>Bug</source>
        <translation>功能故障</translation>
    </message>
    <message id="supportIssueFeature">
        <source>Suggestion</source>
        <translation>功能建議</translation>
    </message>
    <message id="supportIssueAccount">
        <source>Account</source>
        <translation>帳號問題</translation>
    </message>
    <message id="supportIssueVideo">
        <source>Playback</source>
        <translation>播放問題</translation>
    </message>
    <message id="supportIssueOther">
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message id="supportIssueTypeRequired">
        <source>Please choose what it is about.</source>
        <translation>請選擇問題類型。</translation>
    </message>
    <message id="supportIssueDescriptionRequired">
        <source>Please describe the problem.</source>
        <translation>請描述問題。</translation>
    </message>
    <message id="supportSystemError">
        <source>Support mail is not available right now.</source>
        <translation>目前無法聯絡客服。</translation>
    </message>
    <message id="supportEmailUrlEncodeFailed">
        <source>The mail could not be prepared.</source>
        <translation>無法準備郵件。</translation>
    </message>
    <message id="supportEmailInvalidUrl">
        <source>The mail could not be prepared.</source>
        <translation>無法準備郵件。</translation>
    </message>
    <message id="supportEmailCannotOpen">
        <source>No mail program could open the message.</source>
        <translation>沒有可開啟郵件的應用程式。</translation>
    </message>
    <message id="emailSupportRequest">
        <source>Support request</source>
        <translation>客服請求</translation>
    </message>
    <message id="emailIssueType">
        <source>Issue type</source>
        <translation>問題類型</translation>
    </message>
    <message id="emailIssueDescription">
        <source>Description</source>
        <translation>問題描述</translation>
    </message>
    <message id="emailVideoInfo">
        <source>Video</source>
        <translation>影片資訊</translation>
    </message>
    <message id="emailVideoTitle">
        <source>Title</source>
        <translation>影片標題</translation>
    </message>
    <message id="emailEpisodeNumber">
        <source>Episode</source>
        <translation>集數</translation>
    </message>
    <message id="emailUserInfo">
        <source>Account</source>
        <translation>使用者資訊</translation>
    </message>
    <message id="emailUserId">
        <source>User ID</source>
        <translation>使用者 ID</translation>
    </message>
    <message id="emailUsername">
        <source>Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message id="emailEmail">
        <source>E-mail</source>
        <translation>電子郵件</translation>
    </message>
    <message id="emailUserNotLoggedIn">
        <source>Not signed in</source>
        <translation>未登入</translation>
    </message>
    <message id="emailNetworkInfo">
        <source>Network</source>
        <translation>網路資訊</translation>
    </message>
    <message id="emailNetworkType">
        <source>Connection</source>
        <translation>網路類型</translation>
    </message>
    <message id="emailCarrier">
        <source>Carrier</source>
        <translation>電信業者</translation>
    </message>
    <message id="emailPublicIP">
        <source>Public IP</source>
        <translation>公用 IP</translation>
    </message>
    <message id="emailUnableToFetch">
        <source>Unavailable</source>
        <translation>無法取得</translation>
    </message>
    <message id="emailMobile">
        <source>Mobile data</source>
        <translation>行動數據</translation>
    </message>
    <message id="emailWifi">
        <source>Wi-Fi or wired</source>
        <translation>Wi-Fi 或有線網路</translation>
    </message>
    <message id="emailNone">
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message id="emailDeviceInfo">
        <source>Device</source>
        <translation>裝置資訊</translation>
    </message>
    <message id="emailDeviceModel">
        <source>Architecture</source>
        <translation>架構</translation>
    </message>
    <message id="emailSystemVersion">
        <source>System</source>
        <translation>系統版本</translation>
    </message>
    <message id="emailDeviceName">
        <source>Device name</source>
        <translation>裝置名稱</translation>
    </message>
    <message id="emailDeviceId">
        <source>Device ID</source>
        <translation>裝置 ID</translation>
    </message>
    <message id="emailLanguage">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="emailTimezone">
        <source>Time zone</source>
        <translation>時區</translation>
    </message>
    <message id="emailCacheSize">
        <source>Cache size</source>
        <translation>快取大小</translation>
    </message>
</context>
</TS>
