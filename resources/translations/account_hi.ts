<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name></name>
    <message id="authLogin">
        <source>Sign In</source>
        <translation>साइन इन करें</translation>
    </message>
    <message id="authRegister">
        <source>Sign Up</source>
        <translation>साइन अप करें</translation>
    </message>
    <message id="authResetPassword">
        <source>Reset Password</source>
        <translation>पासवर्ड रीसेट करें</translation>
    </message>
    <message id="authNoAccount">
        <source>No account yet?</source>
        <translation>अभी तक खाता नहीं है?</translation>
    </message>
    <message id="authHasAccount">
        <source>Already have an account?</source>
        <translation>पहले से खाता है?</translation>
    </message>
    <message id="authBackToLogin">
        <source>Back to sign in</source>
        <translation>साइन इन पर वापस जाएँ</translation>
    </message>
    <message id="authEmail">
        <source>E-mail</source>
        <translation>ई-मेल</translation>
    </message>
    <message id="authPassword">
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="authConfirmPassword">
        <source>Confirm password</source>
        <translation>पासवर्ड की पुष्टि करें</translation>
    </message>
    <message id="authVerificationCode">
        <source>Verification code</source>
        <translation>सत्यापन कोड</translation>
    </message>
    <message id="authNewPassword">
        <source>New password</source>
        <translation>नया पासवर्ड</translation>
    </message>
    <message id="authConfirmNewPassword">
        <source>Confirm new password</source>
        <translation>नए पासवर्ड की पुष्टि करें</translation>
    </message>
    <message id="authSendCode">
        <source>Send code</source>
        <translation>कोड भेजें</translation>
    </message>
    <message id="authForgotPassword">
        <source>Forgot password?</source>
        <translation>पासवर्ड भूल गए?</translation>
    </message>
    <message id="authAppleLogin">
        <source>Sign in with Apple</source>
        <translation>Apple से साइन इन करें</translation>
    </message>
    <message id="authPasswordResetSuccess">
        <source>Your password has been reset. Sign in with the new one.</source>
        <translation>आपका पासवर्ड रीसेट हो गया है। नए पासवर्ड से साइन इन करें।</translation>
    </message>
    <message id="authLoginFailed">
        <source>Sign-in failed</source>
        <translation>साइन इन विफल रहा</translation>
    </message>
    <message id="authLoginRegister">
        <source>Sign In / Sign Up</source>
        <translation>साइन इन / साइन अप</translation>
    </message>
    <message id="authLogout">
        <source>Sign Out</source>
        <translation>साइन आउट करें</translation>
    </message>
    <message id="authLogoutConfirm">
        <source>Do you want to sign out?</source>
        <translation>क्या आप साइन आउट करना चाहते हैं?</translation>
    </message>
    <message id="authSendCodeFailed">
        <source>Could not send the code</source>
        <translation>कोड नहीं भेजा जा सका</translation>
    </message>
    <message id="platformSignInNotAvailable">
        <source>Platform sign-in is not available on this device.</source>
        <translation>इस डिवाइस पर प्लेटफ़ॉर्म से साइन इन उपलब्ध नहीं है।</translation>
    </message>
    <message id="validationAllFieldsRequired">
        <source>Please fill in every field.</source>
        <translation>कृपया सभी फ़ील्ड भरें।</translation>
    </message>
    <message id="validationEmailFormat">
        <source>Please enter a valid e-mail address.</source>
        <translation>कृपया मान्य ई-मेल पता दर्ज करें।</translation>
    </message>
    <message id="validationEmailEmpty">
        <source>Please enter your e-mail address.</source>
        <translation>कृपया अपना ई-मेल पता दर्ज करें।</translation>
    </message>
    <message id="validationPasswordLength">
        <source>The password must have at least 8 characters.</source>
        <translation>पासवर्ड में कम से कम 8 अक्षर होने चाहिए।</translation>
    </message>
    <message id="validationPasswordComplexity">
        <source>The password needs at least three of: upper-case letters, lower-case letters, digits and special characters.</source>
        <translation>पासवर्ड में इनमें से कम से कम तीन होने चाहिए: बड़े अक्षर, छोटे अक्षर, अंक और विशेष वर्ण।</translation>
    </message>
    <message id="validationPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>पासवर्ड मेल नहीं खाते।</translation>
    </message>
    <message id="validationCodeEmpty">
        <source>Please enter the verification code.</source>
        <translation>कृपया सत्यापन कोड दर्ज करें।</translation>
    </message>
    <message id="validationPasswordEmpty">
        <source>Please enter a password.</source>
        <translation>कृपया पासवर्ड दर्ज करें।</translation>
    </message>
    <message id="profileTitle">
        <source>Me</source>
        <translation>मैं</translation>
    </message>
    <message id="profileWelcome">
        <source>Welcome to Corvale</source>
        <translation>स्वागत है!</translation>
    </message>
    <message id="profileUserId">
        <source>ID: %1</source>
        <translation>आईडी: %1</translation>
    </message>
    <message id="profileFavorites">
        <source>My Favorites</source>
        <translation>मेरी पसंदीदा</translation>
    </message>
    <message id="profileHistory">
        <source>Watch History</source>
        <translation>देखने का इतिहास</translation>
    </message>
    <message id="profileDownloads">
        <source>Downloads</source>
        <translation>डाउनलोड</translation>
    </message>
    <message id="profileRateApp">
        <source>Rate Us</source>
        <translation>हमें रेटिंग दें</translation>
    </message>
    <message id="profileShareApp">
        <source>Share the App</source>
        <translation>ऐप शेयर करें</translation>
    </message>
    <message id="profileShareAppMessage">
        <source>Watch short dramas with %1: %2</source>
        <translation>%1 के साथ शॉर्ट ड्रामा देखें: %2</translation>
    </message>
    <message id="profileShareCopy">
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message id="profileShareCopied">
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message id="profileRateNoStore">
        <source>The store page is not available.</source>
        <translation>स्टोर पेज उपलब्ध नहीं है।</translation>
    </message>
    <message id="profileContactSupport">
        <source>Contact Support</source>
        <translation>सहायता से संपर्क करें</translation>
    </message>
    <message id="profileSettings">
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message id="accountSettings">
        <source>Account Settings</source>
        <translation>खाता सेटिंग्स</translation>
    </message>
    <message id="accountEmailBinding">
        <source>E-mail</source>
        <translation>ईमेल</translation>
    </message>
    <message id="accountAppleBinding">
        <source>Apple ID</source>
        <translation>Apple ID</translation>
    </message>
    <message id="accountBound">
        <source>Bound</source>
        <translation>जुड़ा है</translation>
    </message>
    <message id="accountBind">
        <source>Bind</source>
        <translation>जोड़ें</translation>
    </message>
    <message id="accountChangePassword">
        <source>Change Password</source>
        <translation>पासवर्ड बदलें</translation>
    </message>
    <message id="accountDeleteAccount">
        <source>Delete Account</source>
        <translation>खाता हटाएँ</translation>
    </message>
    <message id="accountDeleteAccountDesc">
        <source>Your account, its sign-ins and its synced favorites and history are deleted from our servers. This cannot be undone.</source>
        <translation>आपका खाता, उसके साइन-इन और सिंक किए गए पसंदीदा व इतिहास हमारे सर्वर से हटा दिए जाएँगे। यह वापस नहीं हो सकता।</translation>
    </message>
    <message id="accountDeleteAccountSuccess">
        <source>Your account has been deleted.</source>
        <translation>आपका खाता हटा दिया गया है।</translation>
    </message>
    <message id="accountDeleteAccountFailed">
        <source>The account could not be deleted</source>
        <translation>खाता हटाया नहीं जा सका</translation>
    </message>
    <message id="accountBindRequireSocial">
        <source>An e-mail can be bound only to an account that signs in with Apple.</source>
        <translation>ईमेल केवल उसी खाते से जोड़ा जा सकता है जो Apple से साइन इन करता है।</translation>
    </message>
    <message id="accountEmailAlreadyBound">
        <source>An e-mail address is already bound to this account.</source>
        <translation>इस खाते से पहले से एक ईमेल पता जुड़ा है।</translation>
    </message>
    <message id="accountAppleBindingInvalidResponse">
        <source>The sign-in did not return a usable identity.</source>
        <translation>साइन-इन से कोई मान्य पहचान नहीं मिली।</translation>
    </message>
    <message id="accountBindSuccess">
        <source>Bound successfully.</source>
        <translation>सफलतापूर्वक जोड़ा गया।</translation>
    </message>
    <message id="accountBindFailed">
        <source>Binding failed</source>
        <translation>जोड़ना विफल रहा</translation>
    </message>
    <message id="accountChangePasswordNoEmail">
        <source>This account has no e-mail sign-in.</source>
        <translation>इस खाते में ईमेल से साइन-इन नहीं है।</translation>
    </message>
    <message id="accountChangePasswordSuccess">
        <source>Your password has been changed.</source>
        <translation>आपका पासवर्ड बदल दिया गया है।</translation>
    </message>
    <message id="accountChangePasswordFailed">
        <source>The password could not be changed</source>
        <translation>पासवर्ड बदला नहीं जा सका</translation>
    </message>
    <message id="settingsSyncData">
        <source>Sync across devices</source>
        <translation>सभी डिवाइस पर सिंक करें</translation>
    </message>
    <message id="settingsSyncDataDescription">
        <source>Keep favorites and watch history the same on every device you sign in on.</source>
        <translation>जिन डिवाइस पर आप साइन इन करें, उन सब पर पसंदीदा और देखने का इतिहास एक जैसा रखें।</translation>
    </message>
    <message id="commonSuccess">
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message id="commonLoading">
        <source>Loading…</source>
        <translation>लोड हो रहा है…</translation>
    </message>
    <message id="commonUnknown">
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>सिस्टम की भाषा</translation>
    </message>
    <message id="languageChangeMessage">
        <source>The new language takes effect the next time you open the app.</source>
        <translation>नई भाषा अगली बार ऐप खोलने पर लागू होगी।</translation>
    </message>
    <message id="backgroundPlaybackTitle">
        <source>Background playback</source>
        <translation>बैकग्राउंड में चलाएँ</translation>
    </message>
    <message id="backgroundPlaybackDescription">
        <source>Keep playing in a small window when you switch away.</source>
        <translation>दूसरी जगह जाने पर छोटी विंडो में चलता रहे।</translation>
    </message>
    <message id="wifiOnlyDownloadTitle">
        <source>Download on Wi-Fi only</source>
        <translation>केवल Wi-Fi पर</translation>
    </message>
    <message id="wifiOnlyDownloadDescription">
        <source>Downloads wait while there is no Wi-Fi.</source>
        <translation>Wi-Fi न होने पर डाउनलोड रुके रहते हैं।</translation>
    </message>
    <message id="defaultResolutionTitle">
        <source>Default resolution</source>
        <translation>डिफ़ॉल्ट रिज़ॉल्यूशन</translation>
    </message>
    <message id="defaultResolutionDescription">
        <source>The quality episodes start in.</source>
        <translation>एपिसोड इसी क्वालिटी में शुरू होते हैं।</translation>
    </message>
    <message id="settingsShowRecommendTab">
        <source>Show the For You tab</source>
        <translation>"आपके लिए" टैब दिखाएँ</translation>
    </message>
    <message id="settingsShowRecommendTabDescription">
        <source>A feed of shows picked for you.</source>
        <translation>आपके लिए चुने गए शो की फ़ीड।</translation>
    </message>
    <message id="privacyOptions">
        <source>Privacy options</source>
        <translation>निजता विकल्प</translation>
    </message>
    <message id="profilePrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>निजता नीति</translation>
    </message>
    <message id="profileTermsOfService">
        <source>Terms of Service</source>
        <translation>सेवा की शर्तें</translation>
    </message>
    <message id="profileClearCache">
        <source>Clear cache</source>
        <translation>कैश साफ़ करें</translation>
    </message>
    <message id="profileClearCacheTitle">
        <source>Clear cache?</source>
        <translation>कैश साफ़ करें?</translation>
    </message>
    <message id="profileClearCacheMessage">
        <source>Cached pages, pictures, translations, your search history and your watch history are removed; with sync on, the watch history goes from your other devices too. Downloads stay.</source>
        <translation>कैश किए गए पेज, तस्वीरें, अनुवाद, आपका खोज इतिहास और देखने का इतिहास हटा दिया जाएगा; सिंक चालू होने पर देखने का इतिहास आपके दूसरे डिवाइस से भी हट जाएगा। डाउनलोड बने रहेंगे।</translation>
    </message>
    <message id="profileClearCacheSuccess">
        <source>The cache has been cleared.</source>
        <translation>कैश साफ़ कर दिया गया।</translation>
    </message>
    <message id="supportTitle">
        <source>Contact Support</source>
        <translation>सहायता से संपर्क करें</translation>
    </message>
    <message id="supportSendEmail">
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
    <message id="supportIssueType">
        <source>What is it about?</source>
        <translation>किस बारे में है?</translation>
    </message>
    <message id="supportIssueDescription">
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message id="supportIssueDescriptionPlaceholder">
        <source>Tell us what happened…</source>
        <translation>बताइए क्या हुआ…</translation>
    </message>
    <message id="supportIssueBug">
        <source>Bug</source>
        <translation>गड़बड़ी</translation>
    </message>
    <message id="supportIssueFeature">
        <source>Suggestion</source>
        <translation>सुझाव</translation>
    </message>
    <message id="supportIssueAccount">
        <source>Account</source>
        <translation>खाता</translation>
    </message>
    <message id="supportIssueVideo">
        <source>Playback</source>
        <translation>प्लेबैक</translation>
    </message>
    <message id="supportIssueOther">
        <source>Other</source>
        <translation>अन्य</translation>
    </message>
    <message id="supportIssueTypeRequired">
        <source>Please choose what it is about.</source>
        <translation>कृपया चुनें कि यह किस बारे में है।</translation>
    </message>
    <message id="supportIssueDescriptionRequired">
        <source>Please describe the problem.</source>
        <translation>कृपया समस्या बताएँ।</translation>
    </message>
    <message id="supportSystemError">
        <source>Support mail is not available right now.</source>
        <translation>सहायता ईमेल अभी उपलब्ध नहीं है।</translation>
    </message>
    <message id="supportEmailUrlEncodeFailed">
        <source>The mail could not be prepared.</source>
        <translation>ईमेल तैयार नहीं हो सका।</translation>
    </message>
    <message id="supportEmailInvalidUrl">
        <source>The mail could not be prepared.</source>
        <translation>ईमेल तैयार नहीं हो सका।</translation>
    </message>
    <message id="supportEmailCannotOpen">
        <source>No mail program could open the message.</source>
        <translation>कोई भी मेल ऐप संदेश नहीं खोल सका।</translation>
    </message>
    <message id="emailSupportRequest">
        <source>Support request</source>
        <translation>सहायता अनुरोध</translation>
    </message>
    <message id="emailIssueType">
        <source>Issue type</source>
        <translation>समस्या का प्रकार</translation>
    </message>
    <message id="emailIssueDescription">
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message id="emailVideoInfo">
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message id="emailVideoTitle">
        <source>Title</source>
        <translation>शीर्षक</translation>
    </message>
    <message id="emailEpisodeNumber">
        <source>Episode</source>
        <translation>एपिसोड</translation>
    </message>
    <message id="emailUserInfo">
        <source>Account</source>
        <translation>खाता</translation>
    </message>
    <message id="emailUserId">
        <source>User ID</source>
        <translation>यूज़र आईडी</translation>
    </message>
    <message id="emailUsername">
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message id="emailEmail">
        <source>E-mail</source>
        <translation>ईमेल</translation>
    </message>
    <message id="emailUserNotLoggedIn">
        <source>Not signed in</source>
        <translation>साइन इन नहीं है</translation>
    </message>
    <message id="emailNetworkInfo">
        <source>Network</source>
        <translation>नेटवर्क</translation>
    </message>
    <message id="emailNetworkType">
        <source>Connection</source>
        <translation>कनेक्शन</translation>
    </message>
    <message id="emailCarrier">
        <source>Carrier</source>
        <translation>कैरियर</translation>
    </message>
    <message id="emailPublicIP">
        <source>Public IP</source>
        <translation>सार्वजनिक IP</translation>
    </message>
    <message id="emailUnableToFetch">
        <source>Unavailable</source>
        <translation>उपलब्ध नहीं</translation>
    </message>
    <message id="emailMobile">
        <source>Mobile data</source>
        <translation>मोबाइल डेटा</translation>
    </message>
    <message id="emailWifi">
        <source>Wi-Fi or wired</source>
        <translation>Wi-Fi या वायर्ड</translation>
    </message>
    <message id="emailNone">
        <source>Offline</source>
        <translation>ऑफ़लाइन</translation>
    </message>
    <message id="emailDeviceInfo">
        <source>Device</source>
        <translation>डिवाइस</translation>
    </message>
    <message id="emailDeviceModel">
        <source>Architecture</source>
        <translation>आर्किटेक्चर</translation>
    </message>
    <message id="emailSystemVersion">
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message id="emailDeviceName">
        <source>Device name</source>
        <translation>डिवाइस का नाम</translation>
    </message>
    <message id="emailDeviceId">
        <source>Device ID</source>
        <translation>डिवाइस आईडी</translation>
    </message>
    <message id="emailLanguage">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="emailTimezone">
        <source>Time zone</source>
        <translation>समय क्षेत्र</translation>
    </message>
    <message id="emailCacheSize">
        <source>Cache size</source>
        <translation>कैश का आकार</translation>
    </message>
</context>
</TS>
