<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>account</name>
    <message id="authLogin">
        <source>Sign In</source>
        <translation>Masuk</translation>
    </message>
    <message id="authRegister">
        <source>Sign Up</source>
        <translation>Daftar</translation>
    </message>
    <message id="authResetPassword">
        <source>Reset Password</source>
        <translation>Atur ulang kata sandi</translation>
    </message>
    <message id="authNoAccount">
        <source>No account yet?</source>
        <translation>Belum punya akun?</translation>
    </message>
    <message id="authHasAccount">
        <source>Already have an account?</source>
        <translation>Sudah punya akun?</translation>
    </message>
    <message id="authBackToLogin">
        <source>Back to sign in</source>
        <translation>Kembali ke halaman masuk</translation>
    </message>
    <message id="authEmail">
        <source>E-mail</source>
        <translation>Email</translation>
    </message>
    <message id="authPassword">
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message id="authConfirmPassword">
        <source>Confirm password</source>
        <translation>Konfirmasi kata sandi</translation>
    </message>
    <message id="authVerificationCode">
        <source>Verification code</source>
        <translation>Kode verifikasi</translation>
    </message>
    <message id="authNewPassword">
        <source>New password</source>
        <translation>Kata sandi baru</translation>
    </message>
    <message id="authConfirmNewPassword">
        <source>Confirm new password</source>
        <translation>Konfirmasi kata sandi baru</translation>
    </message>
    <message id="authSendCode">
        <source>Send code</source>
        <translation>Kirim kode</translation>
    </message>
    <message id="authForgotPassword">
        <source>Forgot password?</source>
        <translation>Lupa kata sandi?</translation>
    </message>
    <message id="authAppleLogin">
        <source>Sign in with Apple</source>
        <translation>Masuk dengan Apple</translation>
    </message>
    <message id="authPasswordResetSuccess">
        <source>Your password has been reset. Sign in with the new one.</source>
        <translation>Kata sandi Anda telah diatur ulang. Masuk dengan kata sandi baru.</translation>
    </message>
    <message id="authLoginFailed">
        <source>Sign-in failed</source>
        <translation>Gagal masuk</translation>
    </message>
    <message id="authLoginRegister">
        <source>Sign In / Sign Up</source>
        <translation>Masuk / Daftar</translation>
    </message>
    <message id="authLogout">
        <source>Sign Out</source>
        <translation>Keluar</translation>
    </message>
    <message id="authLogoutConfirm">
        <source>Do you want to sign out?</source>
        <translation>Yakin ingin keluar?</translation>
    </message>
    <message id="authSendCodeFailed">
        <source>Could not send the code</source>
        <translation>Kode tidak dapat dikirim</translation>
    </message>
    <message id="platformSignInNotAvailable">
        <source>Platform sign-in is not available on this device.</source>
        <translation>Masuk melalui platform tidak tersedia di perangkat ini.</translation>
    </message>
    <message id="validationAllFieldsRequired">
        <source>Please fill in every field.</source>
        <translation>Harap isi semua kolom.</translation>
    </message>
    <message id="validationEmailFormat">
        <source>Please enter a valid e-mail address.</source>
        <translation>Masukkan alamat email yang valid.</translation>
    </message>
    <message id="validationEmailEmpty">
        <source>Please enter your e-mail address.</source>
        <translation>Masukkan alamat email Anda.</translation>
    </message>
    <message id="validationPasswordLength">
        <source>The password must have at least 8 characters.</source>
        <translation>Kata sandi minimal 8 karakter.</translation>
    </message>
    <message id="validationPasswordComplexity">
        <source>The password needs at least three of: upper-case letters, lower-case letters, digits and special characters.</source>
        <translation>Kata sandi harus berisi minimal tiga dari: huruf besar, huruf kecil, angka, dan karakter khusus.</translation>
    </message>
    <message id="validationPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>Kata sandi tidak cocok.</translation>
    </message>
    <message id="validationCodeEmpty">
        <source>Please enter the verification code.</source>
        <translation>Masukkan kode verifikasi.</translation>
    </message>
    <message id="validationPasswordEmpty">
        <source>Please enter a password.</source>
        <translation>Masukkan kata sandi.</translation>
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
        <translation>Favorit saya</translation>
    </message>
    <message id="profileHistory">
        <source>Watch History</source>
        <translation>Riwayat tontonan</translation>
    </message>
    <message id="profileDownloads">
        <source>Downloads</source>
        <translation>Unduhan</translation>
    </message>
    <message id="profileRateApp">
        <source>Rate Us</source>
        <translation>Beri kami nilai</translation>
    </message>
    <message id="profileShareApp">
        <source>Share the App</source>
        <translation>Bagikan aplikasi</translation>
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
        <translation>Hubungi dukungan</translation>
    </message>
    <message id="profileSettings">
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message id="accountSettings">
        <source>Account Settings</source>
        <translation>Pengaturan akun</translation>
    </message>
</context>
</TS>
