<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>account</name>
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
        <source>My Favourites</source>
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
</context>
</TS>
