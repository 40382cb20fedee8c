<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name>account</name>
    <message id="authLogin">
        <source>Sign In</source>
        <translation>Log masuk</translation>
    </message>
    <message id="authRegister">
        <source>Sign Up</source>
        <translation>Daftar</translation>
    </message>
    <message id="authResetPassword">
        <source>Reset Password</source>
        <translation>Tetapkan semula kata laluan</translation>
    </message>
    <message id="authNoAccount">
        <source>No account yet?</source>
        <translation>Belum ada akaun?</translation>
    </message>
    <message id="authHasAccount">
        <source>Already have an account?</source>
        <translation>Sudah ada akaun?</translation>
    </message>
    <message id="authBackToLogin">
        <source>Back to sign in</source>
        <translation>Kembali ke log masuk</translation>
    </message>
    <message id="authEmail">
        <source>E-mail</source>
        <translation>E-mel</translation>
    </message>
    <message id="authPassword">
        <source>Password</source>
        <translation>Kata laluan</translation>
    </message>
    <message id="authConfirmPassword">
        <source>Confirm password</source>
        <translation>Sahkan kata laluan</translation>
    </message>
    <message id="authVerificationCode">
        <source>Verification code</source>
        <translation>Kod pengesahan</translation>
    </message>
    <message id="authNewPassword">
        <source>New password</source>
        <translation>Kata laluan baharu</translation>
    </message>
    <message id="authConfirmNewPassword">
        <source>Confirm new password</source>
        <translation>Sahkan kata laluan baharu</translation>
    </message>
    <message id="authSendCode">
        <source>Send code</source>
        <translation>Hantar kod</translation>
    </message>
    <message id="authForgotPassword">
        <source>Forgot password?</source>
        <translation>Lupa kata laluan?</translation>
    </message>
    <message id="authAppleLogin">
        <source>Sign in with Apple</source>
        <translation>Log masuk dengan Apple</translation>
    </message>
    <message id="authPasswordResetSuccess">
        <source>Your password has been reset. Sign in with the new one.</source>
        <translation>Kata laluan anda telah ditetapkan semula. Log masuk dengan yang baharu.</translation>
    </message>
    <message id="authLoginFailed">
        <source>Sign-in failed</source>
        <translation>Log masuk gagal</translation>
    </message>
    <message id="authLoginRegister">
        <source>Sign In / Sign Up</source>
        <translation>Log masuk / Daftar</translation>
    </message>
    <message id="authLogout">
        <source>Sign Out</source>
        <translation>Log keluar</translation>
    </message>
    <message id="authLogoutConfirm">
        <source>Do you want to sign out?</source>
        <translation>Adakah anda mahu log keluar?</translation>
    </message>
    <message id="authSendCodeFailed">
        <source>Could not send the code</source>
        <translation>Kod tidak dapat dihantar</translation>
    </message>
    <message id="platformSignInNotAvailable">
        <source>Platform sign-in is not available on this device.</source>
        <translation>Log masuk platform tidak tersedia pada peranti ini.</translation>
    </message>
    <message id="validationAllFieldsRequired">
        <source>Please fill in every field.</source>
        <translation>Sila isi semua medan.</translation>
    </message>
    <message id="validationEmailFormat">
        <source>Please enter a valid e-mail address.</source>
        <translation>Sila masukkan alamat e-mel yang sah.</translation>
    </message>
    <message id="validationEmailEmpty">
        <source>Please enter your e-mail address.</source>
        <translation>Sila masukkan alamat e-mel anda.</translation>
    </message>
    <message id="validationPasswordLength">
        <source>The password must have at least 8 characters.</source>
        <translation>Kata laluan mesti sekurang-kurangnya 8 aksara.</translation>
    </message>
    <message id="validationPasswordComplexity">
        <source>The password needs at least three of: upper-case letters, lower-case letters, digits and special characters.</source>
        <translation>Kata laluan memerlukan sekurang-kurangnya tiga daripada: huruf besar, huruf kecil, digit dan aksara khas.</translation>
    </message>
    <message id="validationPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>Kata laluan tidak sepadan.</translation>
    </message>
    <message id="validationCodeEmpty">
        <source>Please enter the verification code.</source>
        <translation>Sila masukkan kod pengesahan.</translation>
    </message>
    <message id="validationPasswordEmpty">
        <source>Please enter a password.</source>
        <translation>Sila masukkan kata laluan.</translation>
    </message>
    <message id="profileTitle">
        <source>Me</source>
        <translation>Saya</translation>
    </message>
    <message id="profileWelcome">
        <source>Welcome to Corvale</source>
        <translation>Selamat datang!</translation>
    </message>
    <message id="profileUserId">
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message id="profileFavorites">
        <source>My Favourites</source>
        <translation>Kegemaran saya</translation>
    </message>
    <message id="profileHistory">
        <source>Watch History</source>
        <translation>Sejarah tontonan</translation>
    </message>
    <message id="profileDownloads">
        <source>Downloads</source>
        <translation>Muat turun</translation>
    </message>
    <message id="profileRateApp">
        <source>Rate Us</source>
        <translation>Nilai kami</translation>
    </message>
    <message id="profileShareApp">
        <source>Share the App</source>
        <translation>Kongsi aplikasi</translation>
    </message>
    <message id="profileShareAppMessage">
        <source>Watch short dramas with %1: %2</source>
        <translation>Tonton drama pendek dengan %1: %2</translation>
    </message>
    <message id="profileShareCopy">
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message id="profileShareCopied">
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
    <message id="profileContactSupport">
        <source>Contact Support</source>
        <translation>Hubungi sokongan</translation>
    </message>
    <message id="profileSettings">
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message id="accountSettings">
        <source>Account Settings</source>
        <translation>Tetapan akaun</translation>
    </message>
</context>
</TS>
