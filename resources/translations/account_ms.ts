<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name></name>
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
        <source>My Favorites</source>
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
    <message id="profileRateNoStore">
        <source>The store page is not available.</source>
        <translation>Halaman kedai tidak tersedia.</translation>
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
    <message id="accountEmailBinding">
        <source>E-mail</source>
        <translation>E-mel</translation>
    </message>
    <message id="accountAppleBinding">
        <source>Apple ID</source>
        <translation>ID Apple</translation>
    </message>
    <message id="accountBound">
        <source>Bound</source>
        <translation>Dipautkan</translation>
    </message>
    <message id="accountBind">
        <source>Bind</source>
        <translation>Paut</translation>
    </message>
    <message id="accountChangePassword">
        <source>Change Password</source>
        <translation>Tukar kata laluan</translation>
    </message>
    <message id="accountDeleteAccount">
        <source>Delete Account</source>
        <translation>Padam akaun</translation>
    </message>
    <message id="accountDeleteAccountDesc">
        <source>Your account, its sign-ins and its synced favorites and history are deleted from our servers. This cannot be undone.</source>
        <translation>Akaun anda, cara log masuknya serta kegemaran dan sejarah yang disegerakkan akan dipadam daripada pelayan kami. Tindakan ini tidak boleh dibuat asal.</translation>
    </message>
    <message id="accountDeleteAccountSuccess">
        <source>Your account has been deleted.</source>
        <translation>Akaun anda telah dipadam.</translation>
    </message>
    <message id="accountDeleteAccountFailed">
        <source>The account could not be deleted</source>
        <translation>Akaun tidak dapat dipadam</translation>
    </message>
    <message id="accountBindRequireSocial">
        <source>An e-mail can be bound only to an account that signs in with Apple.</source>
        <translation>E-mel hanya boleh dipautkan kepada akaun yang log masuk dengan Apple.</translation>
    </message>
    <message id="accountEmailAlreadyBound">
        <source>An e-mail address is already bound to this account.</source>
        <translation>Akaun ini sudah dipautkan kepada alamat e-mel.</translation>
    </message>
    <message id="accountAppleBindingInvalidResponse">
        <source>The sign-in did not return a usable identity.</source>
        <translation>Log masuk tidak memulangkan identiti yang boleh digunakan.</translation>
    </message>
    <message id="accountBindSuccess">
        <source>Bound successfully.</source>
        <translation>Berjaya dipautkan.</translation>
    </message>
    <message id="accountBindFailed">
        <source>Binding failed</source>
        <translation>Gagal memaut</translation>
    </message>
    <message id="accountChangePasswordNoEmail">
        <source>This account has no e-mail sign-in.</source>
        <translation>Akaun ini tiada log masuk e-mel.</translation>
    </message>
    <message id="accountChangePasswordSuccess">
        <source>Your password has been changed.</source>
        <translation>Kata laluan anda telah ditukar.</translation>
    </message>
    <message id="accountChangePasswordFailed">
        <source>The password could not be changed</source>
        <translation>Kata laluan tidak dapat ditukar</translation>
    </message>
    <message id="settingsSyncData">
        <source>Sync across devices</source>
        <translation>Segerakkan merentas peranti</translation>
    </message>
    <message id="settingsSyncDataDescription">
        <source>Keep favorites and watch history the same on every device you sign in on.</source>
        <translation>Kekalkan kegemaran dan sejarah tontonan yang sama pada setiap peranti yang anda log masuk.</translation>
    </message>
    <message id="commonSuccess">
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message id="commonLoading">
        <source>Loading…</source>
        <translation>Memuatkan…</translation>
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
        <translation>Bahasa baharu berkuat kuasa apabila anda membuka aplikasi seterusnya.</translation>
    </message>
    <message id="backgroundPlaybackTitle">
        <source>Background playback</source>
        <translation>Main latar belakang</translation>
    </message>
    <message id="backgroundPlaybackDescription">
        <source>Keep playing in a small window when you switch away.</source>
        <translation>Terus dimainkan dalam tetingkap kecil apabila anda beralih.</translation>
    </message>
    <message id="wifiOnlyDownloadTitle">
        <source>Download on Wi-Fi only</source>
        <translation>Wi-Fi sahaja</translation>
    </message>
    <message id="wifiOnlyDownloadDescription">
        <source>Downloads wait while there is no Wi-Fi.</source>
        <translation>Muat turun menunggu selagi tiada Wi-Fi.</translation>
    </message>
    <message id="defaultResolutionTitle">
        <source>Default resolution</source>
        <translation>Resolusi lalai</translation>
    </message>
    <message id="defaultResolutionDescription">
        <source>The quality episodes start in.</source>
        <translation>Kualiti semasa episod mula dimainkan.</translation>
    </message>
    <message id="settingsShowRecommendTab">
        <source>Show the For You tab</source>
        <translation>Tab Untuk Anda</translation>
    </message>
    <message id="settingsShowRecommendTabDescription">
        <source>A feed of shows picked for you.</source>
        <translation>Suapan rancangan yang dipilih untuk anda.</translation>
    </message>
    <message id="privacyOptions">
        <source>Privacy options</source>
        <translation>Pilihan privasi</translation>
    </message>
    <message id="profilePrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Dasar Privasi</translation>
    </message>
    <message id="profileTermsOfService">
        <source>Terms of Service</source>
        <translation>Terma Perkhidmatan</translation>
    </message>
    <message id="profileClearCache">
        <source>Clear cache</source>
        <translation>Kosongkan cache</translation>
    </message>
    <message id="profileClearCacheTitle">
        <source>Clear cache?</source>
        <translation>Kosongkan cache?</translation>
    </message>
    <message id="profileClearCacheMessage">
        <source>Cached pages, pictures, translations, your search history and your watch history are removed; with sync on, the watch history goes from your other devices too. Downloads stay.</source>
        <translation>Halaman, gambar dan terjemahan dalam cache, sejarah carian serta sejarah tontonan akan dibuang; jika penyegerakan dihidupkan, sejarah tontonan turut dibuang daripada peranti anda yang lain. Muat turun kekal.</translation>
    </message>
    <message id="profileClearCacheSuccess">
        <source>The cache has been cleared.</source>
        <translation>Cache telah dikosongkan.</translation>
    </message>
    <message id="supportTitle">
        <source>Contact Support</source>
        <translation>Hubungi Sokongan</translation>
    </message>
    <message id="supportSendEmail">
        <source>Send</source>
        <translation>Hantar</translation>
    </message>
    <message id="supportIssueType">
        <source>What is it about?</source>
        <translation>Tentang apa?</translation>
    </message>
    <message id="supportIssueDescription">
        <source>Description</source>
        <translation>Penerangan</translation>
    </message>
    <message id="supportIssueDescriptionPlaceholder">
        <source>Tell us what happened…</source>
        <translation>Beritahu kami apa yang berlaku…</translation>
    </message>
    <message id="supportIssueBug">
        <source>Bug</source>
        <translation>Pepijat</translation>
    </message>
    <message id="supportIssueFeature">
        <source>Suggestion</source>
        <translation>Cadangan</translation>
    </message>
    <message id="supportIssueAccount">
        <source>Account</source>
        <translation>Akaun</translation>
    </message>
    <message id="supportIssueVideo">
        <source>Playback</source>
        <translation>Main balik</translation>
    </message>
    <message id="supportIssueOther">
        <source>Other</source>
        <translation>Lain-lain</translation>
    </message>
    <message id="supportIssueTypeRequired">
        <source>Please choose what it is about.</source>
        <translation>Sila pilih topiknya.</translation>
    </message>
    <message id="supportIssueDescriptionRequired">
        <source>Please describe the problem.</source>
        <translation>Sila terangkan masalahnya.</translation>
    </message>
    <message id="supportSystemError">
        <source>Support mail is not available right now.</source>
        <translation>E-mel sokongan tidak tersedia sekarang.</translation>
    </message>
    <message id="supportEmailUrlEncodeFailed">
        <source>The mail could not be prepared.</source>
        <translation>E-mel tidak dapat disediakan.</translation>
    </message>
    <message id="supportEmailInvalidUrl">
        <source>The mail could not be prepared.</source>
        <translation>E-mel tidak dapat disediakan.</translation>
    </message>
    <message id="supportEmailCannotOpen">
        <source>No mail program could open the message.</source>
        <translation>Tiada aplikasi e-mel dapat membuka mesej.</translation>
    </message>
    <message id="emailSupportRequest">
        <source>Support request</source>
        <translation>Permintaan sokongan</translation>
    </message>
    <message id="emailIssueType">
        <source>Issue type</source>
        <translation>Jenis isu</translation>
    </message>
    <message id="emailIssueDescription">
        <source>Description</source>
        <translation>Penerangan</translation>
    </message>
    <message id="emailVideoInfo">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="emailVideoTitle">
        <source>Title</source>
        <translation>Tajuk</translation>
    </message>
    <message id="emailEpisodeNumber">
        <source>Episode</source>
        <translation>Episod</translation>
    </message>
    <message id="emailUserInfo">
        <source>Account</source>
        <translation>Akaun</translation>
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
        <translation>E-mel</translation>
    </message>
    <message id="emailUserNotLoggedIn">
        <source>Not signed in</source>
        <translation>Belum log masuk</translation>
    </message>
    <message id="emailNetworkInfo">
        <source>Network</source>
        <translation>Rangkaian</translation>
    </message>
    <message id="emailNetworkType">
        <source>Connection</source>
        <translation>Sambungan</translation>
    </message>
    <message id="emailCarrier">
        <source>Carrier</source>
        <translation>Pembawa</translation>
    </message>
    <message id="emailPublicIP">
        <source>Public IP</source>
        <translation>IP awam</translation>
    </message>
    <message id="emailUnableToFetch">
        <source>Unavailable</source>
        <translation>Tidak tersedia</translation>
    </message>
    <message id="emailMobile">
        <source>Mobile data</source>
        <translation>Data mudah alih</translation>
    </message>
    <message id="emailWifi">
        <source>Wi-Fi or wired</source>
        <translation>Wi-Fi atau berwayar</translation>
    </message>
    <message id="emailNone">
        <source>Offline</source>
        <translation>Luar talian</translation>
    </message>
    <message id="emailDeviceInfo">
        <source>Device</source>
        <translation>Peranti</translation>
    </message>
    <message id="emailDeviceModel">
        <source>Architecture</source>
        <translation>Seni bina</translation>
    </message>
    <message id="emailSystemVersion">
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message id="emailDeviceName">
        <source>Device name</source>
        <translation>Nama peranti</translation>
    </message>
    <message id="emailDeviceId">
        <source>Device ID</source>
        <translation>ID peranti</translation>
    </message>
    <message id="emailLanguage">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="emailTimezone">
        <source>Time zone</source>
        <translation>Zon waktu</translation>
    </message>
    <message id="emailCacheSize">
        <source>Cache size</source>
        <translation>Saiz cache</translation>
    </message>
</context>
</TS>
