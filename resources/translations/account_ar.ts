<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="authLogin">
        <source>Sign In</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message id="authRegister">
        <source>Sign Up</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message id="authResetPassword">
        <source>Reset Password</source>
        <translation>إعادة تعيين كلمة المرور</translation>
    </message>
    <message id="authNoAccount">
        <source>No account yet?</source>
        <translation>ليس لديك حساب بعد؟</translation>
    </message>
    <message id="authHasAccount">
        <source>Already have an account?</source>
        <translation>لديك حساب بالفعل؟</translation>
    </message>
    <message id="authBackToLogin">
        <source>Back to sign in</source>
        <translation>العودة إلى تسجيل الدخول</translation>
    </message>
    <message id="authEmail">
        <source>E-mail</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message id="authPassword">
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message id="authConfirmPassword">
        <source>Confirm password</source>
        <translation>تأكيد كلمة المرور</translation>
    </message>
    <message id="authVerificationCode">
        <source>Verification code</source>
        <translation>رمز التحقق</translation>
    </message>
    <message id="authNewPassword">
        <source>New password</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message id="authConfirmNewPassword">
        <source>Confirm new password</source>
        <translation>تأكيد كلمة المرور الجديدة</translation>
    </message>
    <message id="authSendCode">
        <source>Send code</source>
        <translation>إرسال الرمز</translation>
    </message>
    <message id="authForgotPassword">
        <source>Forgot password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message id="authAppleLogin">
        <source>Sign in with Apple</source>
        <translation>تسجيل الدخول باستخدام Apple</translation>
    </message>
    <message id="authPasswordResetSuccess">
        <source>Your password has been reset. Sign in with the new one.</source>
        <translation>تمت إعادة تعيين كلمة المرور. سجّل الدخول بكلمة المرور الجديدة.</translation>
    </message>
    <message id="authLoginFailed">
        <source>Sign-in failed</source>
        <translation>فشل تسجيل الدخول</translation>
    </message>
    <message id="authLoginRegister">
        <source>Sign In / Sign Up</source>
        <translation>الدخول / التسجيل</translation>
    </message>
    <message id="authLogout">
        <source>Sign Out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message id="authLogoutConfirm">
        <source>Do you want to sign out?</source>
        <translation>هل تريد تسجيل الخروج؟</translation>
    </message>
    <message id="authSendCodeFailed">
        <source>Could not send the code</source>
        <translation>تعذّر إرسال الرمز</translation>
    </message>
    <message id="platformSignInNotAvailable">
        <source>Platform sign-in is not available on this device.</source>
        <translation>تسجيل الدخول عبر المنصة غير متاح على هذا الجهاز.</translation>
    </message>
    <message id="validationAllFieldsRequired">
        <source>Please fill in every field.</source>
        <translation>يُرجى ملء جميع الحقول.</translation>
    </message>
    <message id="validationEmailFormat">
        <source>Please enter a valid e-mail address.</source>
        <translation>يُرجى إدخال بريد إلكتروني صالح.</translation>
    </message>
    <message id="validationEmailEmpty">
        <source>Please enter your e-mail address.</source>
        <translation>يُرجى إدخال بريدك الإلكتروني.</translation>
    </message>
    <message id="validationPasswordLength">
        <source>The password must have at least 8 characters.</source>
        <translation>يجب أن تتكوّن كلمة المرور من 8 أحرف على الأقل.</translation>
    </message>
    <message id="validationPasswordComplexity">
        <source>The password needs at least three of: upper-case letters, lower-case letters, digits and special characters.</source>
        <translation>يجب أن تحتوي كلمة المرور على ثلاثة على الأقل مما يلي: أحرف كبيرة، أحرف صغيرة، أرقام، رموز خاصة.</translation>
    </message>
    <message id="validationPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>كلمتا المرور غير متطابقتين.</translation>
    </message>
    <message id="validationCodeEmpty">
        <source>Please enter the verification code.</source>
        <translation>يُرجى إدخال رمز التحقق.</translation>
    </message>
    <message id="validationPasswordEmpty">
        <source>Please enter a password.</source>
        <translation>يُرجى إدخال كلمة المرور.</translation>
    </message>
    <message id="profileTitle">
        <source>Me</source>
        <translation>حسابي</translation>
    </message>
    <message id="profileWelcome">
        <source>Welcome to Corvale</source>
        <translation>مرحبًا بك في Corvale</translation>
    </message>
    <message id="profileUserId">
        <source>ID: %1</source>
        <translation>المعرّف: %1</translation>
    </message>
    <message id="profileFavorites">
        <source>My Favorites</source>
        <translation>مفضلتي</translation>
    </message>
    <message id="profileHistory">
        <source>Watch History</source>
        <translation>سجل المشاهدة</translation>
    </message>
    <message id="profileDownloads">
        <source>Downloads</source>
        <translation>التنزيلات</translation>
    </message>
    <message id="profileRateApp">
        <source>Rate Us</source>
        <translation>قيّمنا</translation>
    </message>
    <message id="profileShareApp">
        <source>Share the App</source>
        <translation>مشاركة التطبيق</translation>
    </message>
    <message id="profileShareAppMessage">
        <source>Watch short dramas with %1: %2</source>
        <translation>شاهد المسلسلات القصيرة مع %1: %2</translation>
    </message>
    <message id="profileShareCopy">
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message id="profileShareCopied">
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message id="profileRateNoStore">
        <source>The store page is not available.</source>
        <translation>صفحة المتجر غير متاحة.</translation>
    </message>
    <message id="profileContactSupport">
        <source>Contact Support</source>
        <translation>التواصل مع الدعم</translation>
    </message>
    <message id="profileSettings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="accountSettings">
        <source>Account Settings</source>
        <translation>إعدادات الحساب</translation>
    </message>
    <message id="accountEmailBinding">
        <source>E-mail</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message id="accountAppleBinding">
        <source>Apple ID</source>
        <translation>Apple ID</translation>
    </message>
    <message id="accountBound">
        <source>Bound</source>
        <translation>مرتبط</translation>
    </message>
    <message id="accountBind">
        <source>Bind</source>
        <translation>ربط</translation>
    </message>
    <message id="accountChangePassword">
        <source>Change Password</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message id="accountDeleteAccount">
        <source>Delete Account</source>
        <translation>حذف الحساب</translation>
    </message>
    <message id="accountDeleteAccountDesc">
        <source>Your account, its sign-ins and its synced favorites and history are deleted from our servers. This cannot be undone.</source>
        <translation>سيُحذف حسابك وطرق تسجيل الدخول إليه والمفضلة وسجل المشاهدة المتزامنان من خوادمنا. لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message id="accountDeleteAccountSuccess">
        <source>Your account has been deleted.</source>
        <translation>تم حذف حسابك.</translation>
    </message>
    <message id="accountDeleteAccountFailed">
        <source>The account could not be deleted</source>
        <translation>تعذّر حذف الحساب</translation>
    </message>
    <message id="accountBindRequireSocial">
        <source>An e-mail can be bound only to an account that signs in with Apple.</source>
        <translation>لا يمكن ربط بريد إلكتروني إلا بحساب يسجّل الدخول عبر Apple.</translation>
    </message>
    <message id="accountEmailAlreadyBound">
        <source>An e-mail address is already bound to this account.</source>
        <translation>هذا الحساب مرتبط ببريد إلكتروني بالفعل.</translation>
    </message>
    <message id="accountAppleBindingInvalidResponse">
        <source>The sign-in did not return a usable identity.</source>
        <translation>لم يُرجع تسجيل الدخول هوية صالحة.</translation>
    </message>
    <message id="accountBindSuccess">
        <source>Bound successfully.</source>
        <translation>تم الربط بنجاح.</translation>
    </message>
    <message id="accountBindFailed">
        <source>Binding failed</source>
        <translation>فشل الربط</translation>
    </message>
    <message id="accountChangePasswordNoEmail">
        <source>This account has no e-mail sign-in.</source>
        <translation>لا يملك هذا الحساب تسجيل دخول بالبريد الإلكتروني.</translation>
    </message>
    <message id="accountChangePasswordSuccess">
        <source>Your password has been changed.</source>
        <translation>تم تغيير كلمة المرور.</translation>
    </message>
    <message id="accountChangePasswordFailed">
        <source>The password could not be changed</source>
        <translation>تعذّر تغيير كلمة المرور</translation>
    </message>
    <message id="settingsSyncData">
        <source>Sync across devices</source>
        <translation>المزامنة بين الأجهزة</translation>
    </message>
    <message id="settingsSyncDataDescription">
        <source>Keep favorites and watch history the same on every device you sign in on.</source>
        <translation>اجعل المفضلة وسجل المشاهدة متطابقين على كل جهاز تسجّل الدخول عليه.</translation>
    </message>
    <message id="commonSuccess">
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message id="commonLoading">
        <source>Loading…</source>
        <translation>جارٍ التحميل…</translation>
    </message>
    <message id="commonUnknown">
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>لغة النظام</translation>
    </message>
    <message id="languageChangeMessage">
        <source>The new language takes effect the next time you open the app.</source>
        <translation>ستُطبَّق اللغة الجديدة في المرة القادمة التي تفتح فيها التطبيق.</translation>
    </message>
    <message id="backgroundPlaybackTitle">
        <source>Background playback</source>
        <translation>التشغيل في الخلفية</translation>
    </message>
    <message id="backgroundPlaybackDescription">
        <source>Keep playing in a small window when you switch away.</source>
        <translation>تابع التشغيل في نافذة صغيرة عند الانتقال إلى مكان آخر.</translation>
    </message>
    <message id="wifiOnlyDownloadTitle">
        <source>Download on Wi-Fi only</source>
        <translation>التنزيل عبر Wi-Fi فقط</translation>
    </message>
    <message id="wifiOnlyDownloadDescription">
        <source>Downloads wait while there is no Wi-Fi.</source>
        <translation>تنتظر التنزيلات ما دام Wi-Fi غير متاح.</translation>
    </message>
    <message id="defaultResolutionTitle">
        <source>Default resolution</source>
        <translation>الدقة الافتراضية</translation>
    </message>
    <message id="defaultResolutionDescription">
        <source>The quality episodes start in.</source>
        <translation>الجودة التي تبدأ بها الحلقات.</translation>
    </message>
    <message id="settingsShowRecommendTab">
        <source>Show the For You tab</source>
        <translation>إظهار تبويب «لك»</translation>
    </message>
    <message id="settingsShowRecommendTabDescription">
        <source>A feed of shows picked for you.</source>
        <translation>موجز من المسلسلات المختارة لك.</translation>
    </message>
    <message id="privacyOptions">
        <source>Privacy options</source>
        <translation>خيارات الخصوصية</translation>
    </message>
    <message id="profilePrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message id="profileTermsOfService">
        <source>Terms of Service</source>
        <translation>شروط الخدمة</translation>
    </message>
    <message id="profileClearCache">
        <source>Clear cache</source>
        <translation>مسح ذاكرة التخزين المؤقت</translation>
    </message>
    <message id="profileClearCacheTitle">
        <source>Clear cache?</source>
        <translation>مسح ذاكرة التخزين المؤقت؟</translation>
    </message>
    <message id="profileClearCacheMessage">
        <source>Cached pages, pictures, translations, your search history and your watch history are removed; with sync on, the watch history goes from your other devices too. Downloads stay.</source>
        <translation>ستُزال الصفحات والصور والترجمات المخزنة مؤقتًا وسجل البحث وسجل المشاهدة؛ وعند تشغيل المزامنة يُزال سجل المشاهدة من أجهزتك الأخرى أيضًا. تبقى التنزيلات.</translation>
    </message>
    <message id="profileClearCacheSuccess">
        <source>The cache has been cleared.</source>
        <translation>تم مسح ذاكرة التخزين المؤقت.</translation>
    </message>
    <message id="supportTitle">
        <source>Contact Support</source>
        <translation>التواصل مع الدعم</translation>
    </message>
    <message id="supportSendEmail">
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message id="supportIssueType">
        <source>What is it about?</source>
        <translation>ما الموضوع؟</translation>
    </message>
    <message id="supportIssueDescription">
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message id="supportIssueDescriptionPlaceholder">
        <source>Tell us what happened…</source>
        <translation>أخبرنا بما حدث…</translation>
    </message>
    <message id="supportIssueBug">
        <source>Bug</source>
        <translation>خلل</translation>
    </message>
    <message id="supportIssueFeature">
        <source>Suggestion</source>
        <translation>اقتراح</translation>
    </message>
    <message id="supportIssueAccount">
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message id="supportIssueVideo">
        <source>Playback</source>
        <translation>التشغيل</translation>
    </message>
    <message id="supportIssueOther">
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message id="supportIssueTypeRequired">
        <source>Please choose what it is about.</source>
        <translation>يُرجى اختيار الموضوع.</translation>
    </message>
    <message id="supportIssueDescriptionRequired">
        <source>Please describe the problem.</source>
        <translation>يُرجى وصف المشكلة.</translation>
    </message>
    <message id="supportSystemError">
        <source>Support mail is not available right now.</source>
        <translation>بريد الدعم غير متاح حاليًا.</translation>
    </message>
    <message id="supportEmailUrlEncodeFailed">
        <source>The mail could not be prepared.</source>
        <translation>تعذّر تجهيز الرسالة.</translation>
    </message>
    <message id="supportEmailInvalidUrl">
        <source>The mail could not be prepared.</source>
        <translation>تعذّر تجهيز الرسالة.</translation>
    </message>
    <message id="supportEmailCannotOpen">
        <source>No mail program could open the message.</source>
        <translation>لم يتمكن أي تطبيق بريد من فتح الرسالة.</translation>
    </message>
    <message id="emailSupportRequest">
        <source>Support request</source>
        <translation>طلب دعم</translation>
    </message>
    <message id="emailIssueType">
        <source>Issue type</source>
        <translation>نوع المشكلة</translation>
    </message>
    <message id="emailIssueDescription">
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message id="emailVideoInfo">
        <source>Video</source>
        <translation>الفيديو</translation>
    </message>
    <message id="emailVideoTitle">
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message id="emailEpisodeNumber">
        <source>Episode</source>
        <translation>الحلقة</translation>
    </message>
    <message id="emailUserInfo">
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message id="emailUserId">
        <source>User ID</source>
        <translation>معرّف المستخدم</translation>
    </message>
    <message id="emailUsername">
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message id="emailEmail">
        <source>E-mail</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message id="emailUserNotLoggedIn">
        <source>Not signed in</source>
        <translation>غير مسجّل الدخول</translation>
    </message>
    <message id="emailNetworkInfo">
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
    <message id="emailNetworkType">
        <source>Connection</source>
        <translation>الاتصال</translation>
    </message>
    <message id="emailCarrier">
        <source>Carrier</source>
        <translation>مشغّل الشبكة</translation>
    </message>
    <message id="emailPublicIP">
        <source>Public IP</source>
        <translation>عنوان IP العام</translation>
    </message>
    <message id="emailUnableToFetch">
        <source>Unavailable</source>
        <translation>غير متاح</translation>
    </message>
    <message id="emailMobile">
        <source>Mobile data</source>
        <translation>بيانات الجوال</translation>
    </message>
    <message id="emailWifi">
        <source>Wi-Fi or wired</source>
        <translation>Wi-Fi أو سلكي</translation>
    </message>
    <message id="emailNone">
        <source>Offline</source>
        <translation>غير متصل</translation>
    </message>
    <message id="emailDeviceInfo">
        <source>Device</source>
        <translation>الجهاز</translation>
    </message>
    <message id="emailDeviceModel">
        <source>Architecture</source>
        <translation>البنية</translation>
    </message>
    <message id="emailSystemVersion">
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message id="emailDeviceName">
        <source>Device name</source>
        <translation>اسم الجهاز</translation>
    </message>
    <message id="emailDeviceId">
        <source>Device ID</source>
        <translation>معرّف الجهاز</translation>
    </message>
    <message id="emailLanguage">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="emailTimezone">
        <source>Time zone</source>
        <translation>المنطقة الزمنية</translation>
    </message>
    <message id="emailCacheSize">
        <source>Cache size</source>
        <translation>حجم ذاكرة التخزين المؤقت</translation>
    </message>
</context>
</TS>
