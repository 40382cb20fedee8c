<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>account</name>
    <message id="authLogin">
        <source>Sign In</source>
        <translation>Oturum aç</translation>
    </message>
    <message id="authRegister">
        <source>Sign Up</source>
        <translation>Kaydol</translation>
    </message>
    <message id="authResetPassword">
        <source>Reset Password</source>
        <translation>Şifreyi sıfırla</translation>
    </message>
    <message id="authNoAccount">
        <source>No account yet?</source>
        <translation>Hesabınız yok mu?</translation>
    </message>
    <message id="authHasAccount">
        <source>Already have an account?</source>
        <translation>Zaten hesabınız var mı?</translation>
    </message>
    <message id="authBackToLogin">
        <source>Back to sign in</source>
        <translation>Oturum açmaya dön</translation>
    </message>
    <message id="authEmail">
        <source>E-mail</source>
        <translation>E-posta</translation>
    </message>
    <message id="authPassword">
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message id="authConfirmPassword">
        <source>Confirm password</source>
        <translation>Şifreyi onayla</translation>
    </message>
    <message id="authVerificationCode">
        <source>Verification code</source>
        <translation>Doğrulama kodu</translation>
    </message>
    <message id="authNewPassword">
        <source>New password</source>
        <translation>Yeni şifre</translation>
    </message>
    <message id="authConfirmNewPassword">
        <source>Confirm new password</source>
        <translation>Yeni şifreyi onayla</translation>
    </message>
    <message id="authSendCode">
        <source>Send code</source>
        <translation>Kod gönder</translation>
    </message>
    <message id="authForgotPassword">
        <source>Forgot password?</source>
        <translation>Şifrenizi mi unuttunuz?</translation>
    </message>
    <message id="authAppleLogin">
        <source>Sign in with Apple</source>
        <translation>Apple ile giriş yap</translation>
    </message>
    <message id="authPasswordResetSuccess">
        <source>Your password has been reset. Sign in with the new one.</source>
        <translation>Şifreniz sıfırlandı. Yeni şifrenizle oturum açın.</translation>
    </message>
    <message id="authLoginFailed">
        <source>Sign-in failed</source>
        <translation>Oturum açılamadı</translation>
    </message>
    <message id="authLoginRegister">
        <source>Sign In / Sign Up</source>
        <translation>Giriş / Kayıt</translation>
    </message>
    <message id="authLogout">
        <source>Sign Out</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message id="authLogoutConfirm">
        <source>Do you want to sign out?</source>
        <translation>Oturumu kapatmak istiyor musunuz?</translation>
    </message>
    <message id="authSendCodeFailed">
        <source>Could not send the code</source>
        <translation>Kod gönderilemedi</translation>
    </message>
    <message id="platformSignInNotAvailable">
        <source>Platform sign-in is not available on this device.</source>
        <translation>Platform ile giriş bu cihazda kullanılamıyor.</translation>
    </message>
    <message id="validationAllFieldsRequired">
        <source>Please fill in every field.</source>
        <translation>Lütfen tüm alanları doldurun.</translation>
    </message>
    <message id="validationEmailFormat">
        <source>Please enter a valid e-mail address.</source>
        <translation>Lütfen geçerli bir e-posta adresi girin.</translation>
    </message>
    <message id="validationEmailEmpty">
        <source>Please enter your e-mail address.</source>
        <translation>Lütfen e-posta adresinizi girin.</translation>
    </message>
    <message id="validationPasswordLength">
        <source>The password must have at least 8 characters.</source>
        <translation>Şifre en az 8 karakter olmalıdır.</translation>
    </message>
    <message id="validationPasswordComplexity">
        <source>The password needs at least three of: upper-case letters, lower-case letters, digits and special characters.</source>
        <translation>Şifre şunlardan en az üçünü içermelidir: büyük harf, küçük harf, rakam ve özel karakter.</translation>
    </message>
    <message id="validationPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>Şifreler eşleşmiyor.</translation>
    </message>
    <message id="validationCodeEmpty">
        <source>Please enter the verification code.</source>
        <translation>Lütfen doğrulama kodunu girin.</translation>
    </message>
    <message id="validationPasswordEmpty">
        <source>Please enter a password.</source>
        <translation>Lütfen bir şifre girin.</translation>
    </message>
    <message id="profileTitle">
        <source>Me</source>
        <translation>Ben</translation>
    </message>
    <message id="profileWelcome">
        <source>Welcome to Corvale</source>
        <translation>Corvale'e hoş geldiniz</translation>
    </message>
    <message id="profileUserId">
        <source>ID: %1</source>
        <translation>Kimlik: %1</translation>
    </message>
    <message id="profileFavorites">
        <source>My Favourites</source>
        <translation>Favorilerim</translation>
    </message>
    <message id="profileHistory">
        <source>Watch History</source>
        <translation>İzleme geçmişi</translation>
    </message>
    <message id="profileDownloads">
        <source>Downloads</source>
        <translation>İndirilenler</translation>
    </message>
    <message id="profileRateApp">
        <source>Rate Us</source>
        <translation>Bizi puanlayın</translation>
    </message>
    <message id="profileShareApp">
        <source>Share the App</source>
        <translation>Uygulamayı paylaş</translation>
    </message>
    <message id="profileShareAppMessage">
        <source>Watch short dramas with %1: %2</source>
        <translation>%1 ile kısa diziler izle: %2</translation>
    </message>
    <message id="profileShareCopy">
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message id="profileShareCopied">
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message id="profileContactSupport">
        <source>Contact Support</source>
        <translation>Destekle iletişime geç</translation>
    </message>
    <message id="profileSettings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="accountSettings">
        <source>Account Settings</source>
        <translation>Hesap ayarları</translation>
    </message>
</context>
</TS>
