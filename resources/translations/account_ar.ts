<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>account</name>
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
        <source>My Favourites</source>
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
</context>
</TS>
