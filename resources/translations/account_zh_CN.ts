<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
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
        <source>My Favorites</source>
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
    <message id="profileRateNoStore">
        <source>The store page is not available.</source>
        <translation>商店页面不可用。</translation>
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
    <message id="accountEmailBinding">
        <source>E-mail</source>
        <translation>邮箱绑定</translation>
    </message>
    <message id="accountAppleBinding">
        <source>Apple ID</source>
        <translation>Apple ID 绑定</translation>
    </message>
    <message id="accountBound">
        <source>Bound</source>
        <translation>已绑定</translation>
    </message>
    <message id="accountBind">
        <source>Bind</source>
        <translation>绑定</translation>
    </message>
    <message id="accountChangePassword">
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message id="accountDeleteAccount">
        <source>Delete Account</source>
        <translation>注销账号</translation>
    </message>
    <message id="accountDeleteAccountDesc">
        <source>Your account, its sign-ins and its synced favorites and history are deleted from our servers. This cannot be undone.</source>
        <translation>您的账号、登录方式以及同步的收藏和观看历史将从服务器删除，且无法恢复。</translation>
    </message>
    <message id="accountDeleteAccountSuccess">
        <source>Your account has been deleted.</source>
        <translation>您的账号已注销。</translation>
    </message>
    <message id="accountDeleteAccountFailed">
        <source>The account could not be deleted</source>
        <translation>账号注销失败</translation>
    </message>
    <message id="accountBindRequireSocial">
        <source>An e-mail can be bound only to an account that signs in with Apple.</source>
        <translation>仅通过 Apple 登录的账号可以绑定邮箱。</translation>
    </message>
    <message id="accountEmailAlreadyBound">
        <source>An e-mail address is already bound to this account.</source>
        <translation>此账号已绑定邮箱。</translation>
    </message>
    <message id="accountAppleBindingInvalidResponse">
        <source>The sign-in did not return a usable identity.</source>
        <translation>登录未返回有效的身份信息。</translation>
    </message>
    <message id="accountBindSuccess">
        <source>Bound successfully.</source>
        <translation>绑定成功。</translation>
    </message>
    <message id="accountBindFailed">
        <source>Binding failed</source>
        <translation>绑定失败</translation>
    </message>
    <message id="accountChangePasswordNoEmail">
        <source>This account has no e-mail sign-in.</source>
        <translation>此账号未绑定邮箱登录。</translation>
    </message>
    <message id="accountChangePasswordSuccess">
        <source>Your password has been changed.</source>
        <translation>密码已修改。</translation>
    </message>
    <message id="accountChangePasswordFailed">
        <source>The password could not be changed</source>
        <translation>密码修改失败</translation>
    </message>
    <message id="settingsSyncData">
        <source>Sync across devices</source>
        <translation>多设备同步</translation>
    </message>
    <message id="settingsSyncDataDescription">
        <source>Keep favorites and watch history the same on every device you sign in on.</source>
        <translation>在登录的所有设备上同步收藏和观看历史。</translation>
    </message>
    <message id="commonSuccess">
        <source>Done</source>
        <translation>成功</translation>
    </message>
    <message id="commonLoading">
        <source>Loading…</source>
        <translation>加载中…</translation>
    </message>
    <message id="commonUnknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>跟随系统</translation>
    </message>
    <message id="languageChangeMessage">
        <source>The new language takes effect the next time you open the app.</source>
        <translation>新语言将在下次打开应用时生效。</translation>
    </message>
    <message id="backgroundPlaybackTitle">
        <source>Background playback</source>
        <translation>后台播放</translation>
    </message>
    <message id="backgroundPlaybackDescription">
        <source>Keep playing in a small window when you switch away.</source>
        <translation>切换到其他应用时在小窗口中继续播放。</translation>
    </message>
    <message id="wifiOnlyDownloadTitle">
        <source>Download on Wi-Fi only</source>
        <translation>仅 Wi-Fi 下载</translation>
    </message>
    <message id="wifiOnlyDownloadDescription">
        <source>Downloads wait while there is no Wi-Fi.</source>
        <translation>没有 Wi-Fi 时暂停下载。</translation>
    </message>
    <message id="defaultResolutionTitle">
        <source>Default resolution</source>
        <translation>默认清晰度</translation>
    </message>
    <message id="defaultResolutionDescription">
        <source>The quality episodes start in.</source>
        <translation>剧集开始播放时的清晰度。</translation>
    </message>
    <message id="settingsShowRecommendTab">
        <source>Show the For You tab</source>
        <translation>显示推荐标签</translation>
    </message>
    <message id="settingsShowRecommendTabDescription">
        <source>A feed of shows picked for you.</source>
        <translation>为您推荐的短剧。</translation>
    </message>
    <message id="privacyOptions">
        <source>Privacy options</source>
        <translation>隐私选项</translation>
    </message>
    <message id="profilePrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message id="profileTermsOfService">
        <source>Terms of Service</source>
        <translation>服务条款</translation>
    </message>
    <message id="profileClearCache">
        <source>Clear cache</source>
        <translation>清除缓存</translation>
    </message>
    <message id="profileClearCacheTitle">
        <source>Clear cache?</source>
        <translation>清除缓存？</translation>
    </message>
    <message id="profileClearCacheMessage">
        <source>Cached pages, pictures, translations, your search history and your watch history are removed; with sync on, the watch history goes from your other devices too. Downloads stay.</source>
        <translation>将删除缓存的页面、图片、翻译、搜索历史和观看历史；开启同步时，你其他设备上的观看历史也会被删除。下载内容会保留。</translation>
    </message>
    <message id="profileClearCacheSuccess">
        <source>The cache has been cleared.</source>
        <translation>缓存已清除。</translation>
    </message>
    <message id="supportTitle">
        <source>Contact Support</source>
        <translation>联系客服</translation>
    </message>
    <message id="supportSendEmail">
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message id="supportIssueType">
        <source>What is it about?</source>
        <translation>问题类型</translation>
    </message>
    <message id="supportIssueDescription">
        <source>Description</source>
        <translation>问题描述</translation>
    </message>
    <message id="supportIssueDescriptionPlaceholder">
        <source>Tell us what happened…</source>
        <translation>请描述您遇到的问题…</translation>
    </message>
    <message id="supportIssueBug">
        <source>Bug</source>
        <translation>功能故障</translation>
    </message>
    <message id="supportIssueFeature">
        <source>Suggestion</source>
        <translation>功能建议</translation>
    </message>
    <message id="supportIssueAccount">
        <source>Account</source>
        <translation>账号问题</translation>
    </message>
    <message id="supportIssueVideo">
        <source>Playback</source>
        <translation>播放问题</translation>
    </message>
    <message id="supportIssueOther">
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message id="supportIssueTypeRequired">
        <source>Please choose what it is about.</source>
        <translation>请选择问题类型。</translation>
    </message>
    <message id="supportIssueDescriptionRequired">
        <source>Please describe the problem.</source>
        <translation>请描述问题。</translation>
    </message>
    <message id="supportSystemError">
        <source>Support mail is not available right now.</source>
        <translation>暂时无法联系客服。</translation>
    </message>
    <message id="supportEmailUrlEncodeFailed">
        <source>The mail could not be prepared.</source>
        <translation>邮件内容编码失败。</translation>
    </message>
    <message id="supportEmailInvalidUrl">
        <source>The mail could not be prepared.</source>
        <translation>无效的邮件地址。</translation>
    </message>
    <message id="supportEmailCannotOpen">
        <source>No mail program could open the message.</source>
        <translation>无法打开邮件应用。</translation>
    </message>
    <message id="emailSupportRequest">
        <source>Support request</source>
        <translation>客服请求</translation>
    </message>
    <message id="emailIssueType">
        <source>Issue type</source>
        <translation>问题类型</translation>
    </message>
    <message id="emailIssueDescription">
        <source>Description</source>
        <translation>问题描述</translation>
    </message>
    <message id="emailVideoInfo">
        <source>Video</source>
        <translation>视频信息</translation>
    </message>
    <message id="emailVideoTitle">
        <source>Title</source>
        <translation>视频标题</translation>
    </message>
    <message id="emailEpisodeNumber">
        <source>Episode</source>
        <translation>集数</translation>
    </message>
    <message id="emailUserInfo">
        <source>Account</source>
        <translation>用户信息</translation>
    </message>
    <message id="emailUserId">
        <source>User ID</source>
        <translation>用户 ID</translation>
    </message>
    <message id="emailUsername">
        <source>Name</source>
        <translation>用户名</translation>
    </message>
    <message id="emailEmail">
        <source>E-mail</source>
        <translation>邮箱</translation>
    </message>
    <message id="emailUserNotLoggedIn">
        <source>Not signed in</source>
        <translation>未登录</translation>
    </message>
    <message id="emailNetworkInfo">
        <source>Network</source>
        <translation>网络信息</translation>
    </message>
    <message id="emailNetworkType">
        <source>Connection</source>
        <translation>网络类型</translation>
    </message>
    <message id="emailCarrier">
        <source>Carrier</source>
        <translation>运营商</translation>
    </message>
    <message id="emailPublicIP">
        <source>Public IP</source>
        <translation>公网 IP</translation>
    </message>
    <message id="emailUnableToFetch">
        <source>Unavailable</source>
        <translation>无法获取</translation>
    </message>
    <message id="emailMobile">
        <source>Mobile data</source>
        <translation>移动数据</translation>
    </message>
    <message id="emailWifi">
        <source>Wi-Fi or wired</source>
        <translation>Wi-Fi</translation>
    </message>
    <message id="emailNone">
        <source>Offline</source>
        <translation>无网络</translation>
    </message>
    <message id="emailDeviceInfo">
        <source>Device</source>
        <translation>设备信息</translation>
    </message>
    <message id="emailDeviceModel">
        <source>Architecture</source>
        <translation>设备型号</translation>
    </message>
    <message id="emailSystemVersion">
        <source>System</source>
        <translation>系统版本</translation>
    </message>
    <message id="emailDeviceName">
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message id="emailDeviceId">
        <source>Device ID</source>
        <translation>设备 ID</translation>
    </message>
    <message id="emailLanguage">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="emailTimezone">
        <source>Time zone</source>
        <translation>时区</translation>
    </message>
    <message id="emailCacheSize">
        <source>Cache size</source>
        <translation>缓存大小</translation>
    </message>
</context>
</TS>
