<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name></name>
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
        <source>My Favorites</source>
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
    <message id="profileRateNoStore">
        <source>The store page is not available.</source>
        <translation>Halaman toko tidak tersedia.</translation>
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
    <message id="accountEmailBinding">
        <source>E-mail</source>
        <translation>Email</translation>
    </message>
    <message id="accountAppleBinding">
        <source>Apple ID</source>
        <translation>Apple ID</translation>
    </message>
    <message id="accountBound">
        <source>Bound</source>
        <translation>Tertaut</translation>
    </message>
    <message id="accountBind">
        <source>Bind</source>
        <translation>Tautkan</translation>
    </message>
    <message id="accountChangePassword">
        <source>Change Password</source>
        <translation>Ubah kata sandi</translation>
    </message>
    <message id="accountDeleteAccount">
        <source>Delete Account</source>
        <translation>Hapus akun</translation>
    </message>
    <message id="accountDeleteAccountDesc">
        <source>Your account, its sign-ins and its synced favorites and history are deleted from our servers. This cannot be undone.</source>
        <translation>Akun Anda, cara masuknya, serta favorit dan riwayat yang disinkronkan akan dihapus dari server kami. Tindakan ini tidak dapat dibatalkan.</translation>
    </message>
    <message id="accountDeleteAccountSuccess">
        <source>Your account has been deleted.</source>
        <translation>Akun Anda telah dihapus.</translation>
    </message>
    <message id="accountDeleteAccountFailed">
        <source>The account could not be deleted</source>
        <translation>Akun tidak dapat dihapus</translation>
    </message>
    <message id="accountBindRequireSocial">
        <source>An e-mail can be bound only to an account that signs in with Apple.</source>
        <translation>Email hanya dapat ditautkan ke akun yang masuk dengan Apple.</translation>
    </message>
    <message id="accountEmailAlreadyBound">
        <source>An e-mail address is already bound to this account.</source>
        <translation>Akun ini sudah tertaut ke alamat email.</translation>
    </message>
    <message id="accountAppleBindingInvalidResponse">
        <source>The sign-in did not return a usable identity.</source>
        <translation>Proses masuk tidak mengembalikan identitas yang dapat dipakai.</translation>
    </message>
    <message id="accountBindSuccess">
        <source>Bound successfully.</source>
        <translation>Berhasil ditautkan.</translation>
    </message>
    <message id="accountBindFailed">
        <source>Binding failed</source>
        <translation>Gagal menautkan</translation>
    </message>
    <message id="accountChangePasswordNoEmail">
        <source>This account has no e-mail sign-in.</source>
        <translation>Akun ini tidak memiliki login email.</translation>
    </message>
    <message id="accountChangePasswordSuccess">
        <source>Your password has been changed.</source>
        <translation>Kata sandi Anda telah diubah.</translation>
    </message>
    <message id="accountChangePasswordFailed">
        <source>The password could not be changed</source>
        <translation>Kata sandi tidak dapat diubah</translation>
    </message>
    <message id="settingsSyncData">
        <source>Sync across devices</source>
        <translation>Sinkronkan antarperangkat</translation>
    </message>
    <message id="settingsSyncDataDescription">
        <source>Keep favorites and watch history the same on every device you sign in on.</source>
        <translation>Favorit dan riwayat tontonan tetap sama di setiap perangkat tempat Anda masuk.</translation>
    </message>
    <message id="commonSuccess">
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message id="commonLoading">
        <source>Loading…</source>
        <translation>Memuat…</translation>
    </message>
    <message id="commonUnknown">
        <source>Unknown</source>
        <translation>Tidak diketahui</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Bahasa sistem</translation>
    </message>
    <message id="languageChangeMessage">
        <source>The new language takes effect the next time you open the app.</source>
        <translation>Bahasa baru berlaku saat Anda membuka aplikasi berikutnya.</translation>
    </message>
    <message id="backgroundPlaybackTitle">
        <source>Background playback</source>
        <translation>Mode latar belakang</translation>
    </message>
    <message id="backgroundPlaybackDescription">
        <source>Keep playing in a small window when you switch away.</source>
        <translation>Tetap diputar di jendela kecil saat Anda beralih.</translation>
    </message>
    <message id="wifiOnlyDownloadTitle">
        <source>Download on Wi-Fi only</source>
        <translation>Hanya lewat Wi-Fi</translation>
    </message>
    <message id="wifiOnlyDownloadDescription">
        <source>Downloads wait while there is no Wi-Fi.</source>
        <translation>Unduhan menunggu selama tidak ada Wi-Fi.</translation>
    </message>
    <message id="defaultResolutionTitle">
        <source>Default resolution</source>
        <translation>Resolusi bawaan</translation>
    </message>
    <message id="defaultResolutionDescription">
        <source>The quality episodes start in.</source>
        <translation>Kualitas saat episode mulai diputar.</translation>
    </message>
    <message id="settingsShowRecommendTab">
        <source>Show the For You tab</source>
        <translation>Tampilkan tab Untukmu</translation>
    </message>
    <message id="settingsShowRecommendTabDescription">
        <source>A feed of shows picked for you.</source>
        <translation>Kumpulan serial pilihan untuk Anda.</translation>
    </message>
    <message id="privacyOptions">
        <source>Privacy options</source>
        <translation>Opsi privasi</translation>
    </message>
    <message id="profilePrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Kebijakan Privasi</translation>
    </message>
    <message id="profileTermsOfService">
        <source>Terms of Service</source>
        <translation>Ketentuan Layanan</translation>
    </message>
    <message id="profileClearCache">
        <source>Clear cache</source>
        <translation>Hapus cache</translation>
    </message>
    <message id="profileClearCacheTitle">
        <source>Clear cache?</source>
        <translation>Hapus cache?</translation>
    </message>
    <message id="profileClearCacheMessage">
        <source>Cached pages, pictures, translations, your search history and your watch history are removed; with sync on, the watch history goes from your other devices too. Downloads stay.</source>
        <translation>Halaman, gambar, dan terjemahan dalam cache, riwayat pencarian, serta riwayat tontonan akan dihapus; jika sinkronisasi aktif, riwayat tontonan juga hilang dari perangkat Anda yang lain. Unduhan tetap ada.</translation>
    </message>
    <message id="profileClearCacheSuccess">
        <source>The cache has been cleared.</source>
        <translation>Cache telah dihapus.</translation>
    </message>
    <message id="supportTitle">
        <source>Contact Support</source>
        <translation>Hubungi Dukungan</translation>
    </message>
    <message id="supportSendEmail">
        <source>Send</source>
        <translation>Kirim</translation>
    </message>
    <message id="supportIssueType">
        <source>What is it about?</source>
        <translation>Tentang apa?</translation>
    </message>
    <message id="supportIssueDescription">
        <source>Description</source>
        <translation>Deskripsi</translation>
    </message>
    <message id="supportIssueDescriptionPlaceholder">
        <source>Tell us what happened…</source>
        <translation>Ceritakan apa yang terjadi…</translation>
    </message>
    <message id="supportIssueBug">
        <source>Bug</source>
        <translation>Bug</translation>
    </message>
    <message id="supportIssueFeature">
        <source>Suggestion</source>
        <translation>Saran</translation>
    </message>
    <message id="supportIssueAccount">
        <source>Account</source>
        <translation>Akun</translation>
    </message>
    <message id="supportIssueVideo">
        <source>Playback</source>
        <translation>Pemutaran</translation>
    </message>
    <message id="supportIssueOther">
        <source>Other</source>
        <translation>Lainnya</translation>
    </message>
    <message id="supportIssueTypeRequired">
        <source>Please choose what it is about.</source>
        <translation>Pilih topiknya terlebih dahulu.</translation>
    </message>
    <message id="supportIssueDescriptionRequired">
        <source>Please describe the problem.</source>
        <translation>Jelaskan masalahnya.</translation>
    </message>
    <message id="supportSystemError">
        <source>Support mail is not available right now.</source>
        <translation>Email dukungan sedang tidak tersedia.</translation>
    </message>
    <message id="supportEmailUrlEncodeFailed">
        <source>The mail could not be prepared.</source>
        <translation>Email tidak dapat disiapkan.</translation>
    </message>
    <message id="supportEmailInvalidUrl">
        <source>The mail could not be prepared.</source>
        <translation>Email tidak dapat disiapkan.</translation>
    </message>
    <message id="supportEmailCannotOpen">
        <source>No mail program could open the message.</source>
        <translation>Tidak ada aplikasi email yang bisa membuka pesan.</translation>
    </message>
    <message id="emailSupportRequest">
        <source>Support request</source>
        <translation>Permintaan dukungan</translation>
    </message>
    <message id="emailIssueType">
        <source>Issue type</source>
        <translation>Jenis masalah</translation>
    </message>
    <message id="emailIssueDescription">
        <source>Description</source>
        <translation>Deskripsi</translation>
    </message>
    <message id="emailVideoInfo">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="emailVideoTitle">
        <source>Title</source>
        <translation>Judul</translation>
    </message>
    <message id="emailEpisodeNumber">
        <source>Episode</source>
        <translation>Episode</translation>
    </message>
    <message id="emailUserInfo">
        <source>Account</source>
        <translation>Akun</translation>
    </message>
    <message id="emailUserId">
        <source>User ID</source>
        <translation>ID pengguna</translation>
    </message>
    <message id="emailUsername">
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message id="emailEmail">
        <source>E-mail</source>
        <translation>Email</translation>
    </message>
    <message id="emailUserNotLoggedIn">
        <source>Not signed in</source>
        <translation>Belum masuk</translation>
    </message>
    <message id="emailNetworkInfo">
        <source>Network</source>
        <translation>Jaringan</translation>
    </message>
    <message id="emailNetworkType">
        <source>Connection</source>
        <translation>Koneksi</translation>
    </message>
    <message id="emailCarrier">
        <source>Carrier</source>
        <translation>Operator</translation>
    </message>
    <message id="emailPublicIP">
        <source>Public IP</source>
        <translation>IP publik</translation>
    </message>
    <message id="emailUnableToFetch">
        <source>Unavailable</source>
        <translation>Tidak tersedia</translation>
    </message>
    <message id="emailMobile">
        <source>Mobile data</source>
        <translation>Data seluler</translation>
    </message>
    <message id="emailWifi">
        <source>Wi-Fi or wired</source>
        <translation>Wi-Fi atau kabel</translation>
    </message>
    <message id="emailNone">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="emailDeviceInfo">
        <source>Device</source>
        <translation>Perangkat</translation>
    </message>
    <message id="emailDeviceModel">
        <source>Architecture</source>
        <translation>Arsitektur</translation>
    </message>
    <message id="emailSystemVersion">
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message id="emailDeviceName">
        <source>Device name</source>
        <translation>Nama perangkat</translation>
    </message>
    <message id="emailDeviceId">
        <source>Device ID</source>
        <translation>ID perangkat</translation>
    </message>
    <message id="emailLanguage">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="emailTimezone">
        <source>Time zone</source>
        <translation>Zona waktu</translation>
    </message>
    <message id="emailCacheSize">
        <source>Cache size</source>
        <translation>Ukuran cache</translation>
    </message>
</context>
</TS>
