<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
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
        <source>My Favorites</source>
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
    <message id="profileRateNoStore">
        <source>The store page is not available.</source>
        <translation>Mağaza sayfası kullanılamıyor.</translation>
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
    <message id="accountEmailBinding">
        <source>E-mail</source>
        <translation>E-posta</translation>
    </message>
    <message id="accountAppleBinding">
        <source>Apple ID</source>
        <translation>Apple Kimliği</translation>
    </message>
    <message id="accountBound">
        <source>Bound</source>
        <translation>Bağlı</translation>
    </message>
    <message id="accountBind">
        <source>Bind</source>
        <translation>Bağla</translation>
    </message>
    <message id="accountChangePassword">
        <source>Change Password</source>
        <translation>Şifreyi değiştir</translation>
    </message>
    <message id="accountDeleteAccount">
        <source>Delete Account</source>
        <translation>Hesabı sil</translation>
    </message>
    <message id="accountDeleteAccountDesc">
        <source>Your account, its sign-ins and its synced favorites and history are deleted from our servers. This cannot be undone.</source>
        <translation>Hesabınız, giriş yöntemleriniz ve eşitlenen favorileriniz ile geçmişiniz sunucularımızdan silinir. Bu işlem geri alınamaz.</translation>
    </message>
    <message id="accountDeleteAccountSuccess">
        <source>Your account has been deleted.</source>
        <translation>Hesabınız silindi.</translation>
    </message>
    <message id="accountDeleteAccountFailed">
        <source>The account could not be deleted</source>
        <translation>Hesap silinemedi</translation>
    </message>
    <message id="accountBindRequireSocial">
        <source>An e-mail can be bound only to an account that signs in with Apple.</source>
        <translation>E-posta yalnızca Apple ile giriş yapan bir hesaba bağlanabilir.</translation>
    </message>
    <message id="accountEmailAlreadyBound">
        <source>An e-mail address is already bound to this account.</source>
        <translation>Bu hesaba zaten bir e-posta adresi bağlı.</translation>
    </message>
    <message id="accountAppleBindingInvalidResponse">
        <source>The sign-in did not return a usable identity.</source>
        <translation>Giriş işlemi geçerli bir kimlik döndürmedi.</translation>
    </message>
    <message id="accountBindSuccess">
        <source>Bound successfully.</source>
        <translation>Bağlama başarılı.</translation>
    </message>
    <message id="accountBindFailed">
        <source>Binding failed</source>
        <translation>Bağlama başarısız</translation>
    </message>
    <message id="accountChangePasswordNoEmail">
        <source>This account has no e-mail sign-in.</source>
        <translation>Bu hesabın e-postayla girişi yok.</translation>
    </message>
    <message id="accountChangePasswordSuccess">
        <source>Your password has been changed.</source>
        <translation>Şifreniz değiştirildi.</translation>
    </message>
    <message id="accountChangePasswordFailed">
        <source>The password could not be changed</source>
        <translation>Şifre değiştirilemedi</translation>
    </message>
    <message id="settingsSyncData">
        <source>Sync across devices</source>
        <translation>Cihazlar arasında eşitle</translation>
    </message>
    <message id="settingsSyncDataDescription">
        <source>Keep favorites and watch history the same on every device you sign in on.</source>
        <translation>Favorileriniz ve izleme geçmişiniz giriş yaptığınız her cihazda aynı kalır.</translation>
    </message>
    <message id="commonSuccess">
        <source>Done</source>
        <translation>Tamamlandı</translation>
    </message>
    <message id="commonLoading">
        <source>Loading…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message id="commonUnknown">
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Sistem dili</translation>
    </message>
    <message id="languageChangeMessage">
        <source>The new language takes effect the next time you open the app.</source>
        <translation>Yeni dil, uygulamayı bir sonraki açışınızda geçerli olur.</translation>
    </message>
    <message id="backgroundPlaybackTitle">
        <source>Background playback</source>
        <translation>Arka planda oynatma</translation>
    </message>
    <message id="backgroundPlaybackDescription">
        <source>Keep playing in a small window when you switch away.</source>
        <translation>Başka yere geçtiğinizde küçük bir pencerede oynamaya devam eder.</translation>
    </message>
    <message id="wifiOnlyDownloadTitle">
        <source>Download on Wi-Fi only</source>
        <translation>Yalnızca Wi-Fi</translation>
    </message>
    <message id="wifiOnlyDownloadDescription">
        <source>Downloads wait while there is no Wi-Fi.</source>
        <translation>Wi-Fi yokken indirmeler bekler.</translation>
    </message>
    <message id="defaultResolutionTitle">
        <source>Default resolution</source>
        <translation>Varsayılan çözünürlük</translation>
    </message>
    <message id="defaultResolutionDescription">
        <source>The quality episodes start in.</source>
        <translation>Bölümlerin başladığı kalite.</translation>
    </message>
    <message id="settingsShowRecommendTab">
        <source>Show the For You tab</source>
        <translation>Sana özel sekmesi</translation>
    </message>
    <message id="settingsShowRecommendTabDescription">
        <source>A feed of shows picked for you.</source>
        <translation>Sizin için seçilen dizilerden bir akış.</translation>
    </message>
    <message id="privacyOptions">
        <source>Privacy options</source>
        <translation>Gizlilik seçenekleri</translation>
    </message>
    <message id="profilePrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Gizlilik Politikası</translation>
    </message>
    <message id="profileTermsOfService">
        <source>Terms of Service</source>
        <translation>Hizmet Koşulları</translation>
    </message>
    <message id="profileClearCache">
        <source>Clear cache</source>
        <translation>Önbelleği temizle</translation>
    </message>
    <message id="profileClearCacheTitle">
        <source>Clear cache?</source>
        <translation>Önbellek temizlensin mi?</translation>
    </message>
    <message id="profileClearCacheMessage">
        <source>Cached pages, pictures, translations, your search history and your watch history are removed; with sync on, the watch history goes from your other devices too. Downloads stay.</source>
        <translation>Önbellekteki sayfalar, görseller, çeviriler, arama geçmişiniz ve izleme geçmişiniz silinir; eşitleme açıksa izleme geçmişi diğer cihazlarınızdan da silinir. İndirilenler kalır.</translation>
    </message>
    <message id="profileClearCacheSuccess">
        <source>The cache has been cleared.</source>
        <translation>Önbellek temizlendi.</translation>
    </message>
    <message id="supportTitle">
        <source>Contact Support</source>
        <translation>Destekle iletişime geç</translation>
    </message>
    <message id="supportSendEmail">
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message id="supportIssueType">
        <source>What is it about?</source>
        <translation>Konu nedir?</translation>
    </message>
    <message id="supportIssueDescription">
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message id="supportIssueDescriptionPlaceholder">
        <source>Tell us what happened…</source>
        <translation>Ne olduğunu anlatın…</translation>
    </message>
    <message id="supportIssueBug">
        <source>Bug</source>
        <translation>Hata</translation>
    </message>
    <message id="supportIssueFeature">
        <source>Suggestion</source>
        <translation>Öneri</translation>
    </message>
    <message id="supportIssueAccount">
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message id="supportIssueVideo">
        <source>Playback</source>
        <translation>Oynatma</translation>
    </message>
    <message id="supportIssueOther">
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message id="supportIssueTypeRequired">
        <source>Please choose what it is about.</source>
        <translation>Lütfen konuyu seçin.</translation>
    </message>
    <message id="supportIssueDescriptionRequired">
        <source>Please describe the problem.</source>
        <translation>Lütfen sorunu açıklayın.</translation>
    </message>
    <message id="supportSystemError">
        <source>Support mail is not available right now.</source>
        <translation>Destek e-postası şu anda kullanılamıyor.</translation>
    </message>
    <message id="supportEmailUrlEncodeFailed">
        <source>The mail could not be prepared.</source>
        <translation>E-posta hazırlanamadı.</translation>
    </message>
    <message id="supportEmailInvalidUrl">
        <source>The mail could not be prepared.</source>
        <translation>E-posta hazırlanamadı.</translation>
    </message>
    <message id="supportEmailCannotOpen">
        <source>No mail program could open the message.</source>
        <translation>Mesajı açabilecek bir e-posta uygulaması yok.</translation>
    </message>
    <message id="emailSupportRequest">
        <source>Support request</source>
        <translation>Destek talebi</translation>
    </message>
    <message id="emailIssueType">
        <source>Issue type</source>
        <translation>Sorun türü</translation>
    </message>
    <message id="emailIssueDescription">
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message id="emailVideoInfo">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="emailVideoTitle">
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message id="emailEpisodeNumber">
        <source>Episode</source>
        <translation>Bölüm</translation>
    </message>
    <message id="emailUserInfo">
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message id="emailUserId">
        <source>User ID</source>
        <translation>Kullanıcı kimliği</translation>
    </message>
    <message id="emailUsername">
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message id="emailEmail">
        <source>E-mail</source>
        <translation>E-posta</translation>
    </message>
    <message id="emailUserNotLoggedIn">
        <source>Not signed in</source>
        <translation>Oturum açılmadı</translation>
    </message>
    <message id="emailNetworkInfo">
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message id="emailNetworkType">
        <source>Connection</source>
        <translation>Bağlantı</translation>
    </message>
    <message id="emailCarrier">
        <source>Carrier</source>
        <translation>Operatör</translation>
    </message>
    <message id="emailPublicIP">
        <source>Public IP</source>
        <translation>Genel IP</translation>
    </message>
    <message id="emailUnableToFetch">
        <source>Unavailable</source>
        <translation>Alınamadı</translation>
    </message>
    <message id="emailMobile">
        <source>Mobile data</source>
        <translation>Mobil veri</translation>
    </message>
    <message id="emailWifi">
        <source>Wi-Fi or wired</source>
        <translation>Wi-Fi veya kablolu</translation>
    </message>
    <message id="emailNone">
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message id="emailDeviceInfo">
        <source>Device</source>
        <translation>Cihaz</translation>
    </message>
    <message id="emailDeviceModel">
        <source>Architecture</source>
        <translation>Mimari</translation>
    </message>
    <message id="emailSystemVersion">
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message id="emailDeviceName">
        <source>Device name</source>
        <translation>Cihaz adı</translation>
    </message>
    <message id="emailDeviceId">
        <source>Device ID</source>
        <translation>Cihaz kimliği</translation>
    </message>
    <message id="emailLanguage">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="emailTimezone">
        <source>Time zone</source>
        <translation>Saat dilimi</translation>
    </message>
    <message id="emailCacheSize">
        <source>Cache size</source>
        <translation>Önbellek boyutu</translation>
    </message>
</context>
</TS>
