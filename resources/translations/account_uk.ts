<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name></name>
    <message id="authLogin">
        <source>Sign In</source>
        <translation>Увійти</translation>
    </message>
    <message id="authRegister">
        <source>Sign Up</source>
        <translation>Зареєструватися</translation>
    </message>
    <message id="authResetPassword">
        <source>Reset Password</source>
        <translation>Скинути пароль</translation>
    </message>
    <message id="authNoAccount">
        <source>No account yet?</source>
        <translation>Ще немає акаунта?</translation>
    </message>
    <message id="authHasAccount">
        <source>Already have an account?</source>
        <translation>Уже маєте акаунт?</translation>
    </message>
    <message id="authBackToLogin">
        <source>Back to sign in</source>
        <translation>Повернутися до входу</translation>
    </message>
    <message id="authEmail">
        <source>E-mail</source>
        <translation>Ел. пошта</translation>
    </message>
    <message id="authPassword">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="authConfirmPassword">
        <source>Confirm password</source>
        <translation>Підтвердьте пароль</translation>
    </message>
    <message id="authVerificationCode">
        <source>Verification code</source>
        <translation>Код підтвердження</translation>
    </message>
    <message id="authNewPassword">
        <source>New password</source>
        <translation>Новий пароль</translation>
    </message>
    <message id="authConfirmNewPassword">
        <source>Confirm new password</source>
        <translation>Підтвердьте новий пароль</translation>
    </message>
    <message id="authSendCode">
        <source>Send code</source>
        <translation>Надіслати код</translation>
    </message>
    <message id="authForgotPassword">
        <source>Forgot password?</source>
        <translation>Забули пароль?</translation>
    </message>
    <message id="authAppleLogin">
        <source>Sign in with Apple</source>
        <translation>Увійти через Apple</translation>
    </message>
    <message id="authPasswordResetSuccess">
        <source>Your password has been reset. Sign in with the new one.</source>
        <translation>Пароль скинуто. Увійдіть із новим паролем.</translation>
    </message>
    <message id="authLoginFailed">
        <source>Sign-in failed</source>
        <translation>Не вдалося ввійти</translation>
    </message>
    <message id="authLoginRegister">
        <source>Sign In / Sign Up</source>
        <translation>Вхід / Реєстрація</translation>
    </message>
    <message id="authLogout">
        <source>Sign Out</source>
        <translation>Вийти</translation>
    </message>
    <message id="authLogoutConfirm">
        <source>Do you want to sign out?</source>
        <translation>Вийти з акаунта?</translation>
    </message>
    <message id="authSendCodeFailed">
        <source>Could not send the code</source>
        <translation>Не вдалося надіслати код</translation>
    </message>
    <message id="platformSignInNotAvailable">
        <source>Platform sign-in is not available on this device.</source>
        <translation>Вхід через платформу на цьому пристрої недоступний.</translation>
    </message>
    <message id="validationAllFieldsRequired">
        <source>Please fill in every field.</source>
        <translation>Заповніть усі поля.</translation>
    </message>
    <message id="validationEmailFormat">
        <source>Please enter a valid e-mail address.</source>
        <translation>Введіть дійсну адресу пошти.</translation>
    </message>
    <message id="validationEmailEmpty">
        <source>Please enter your e-mail address.</source>
        <translation>Введіть адресу пошти.</translation>
    </message>
    <message id="validationPasswordLength">
        <source>The password must have at least 8 characters.</source>
        <translation>Пароль має містити щонайменше 8 символів.</translation>
    </message>
    <message id="validationPasswordComplexity">
        <source>The password needs at least three of: upper-case letters, lower-case letters, digits and special characters.</source>
        <translation>Пароль має містити щонайменше три з чотирьох: великі літери, малі літери, цифри, спецсимволи.</translation>
    </message>
    <message id="validationPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>Паролі не збігаються.</translation>
    </message>
    <message id="validationCodeEmpty">
        <source>Please enter the verification code.</source>
        <translation>Введіть код підтвердження.</translation>
    </message>
    <message id="validationPasswordEmpty">
        <source>Please enter a password.</source>
        <translation>Введіть пароль.</translation>
    </message>
    <message id="profileTitle">
        <source>Me</source>
        <translation>Профіль</translation>
    </message>
    <message id="profileWelcome">
        <source>Welcome to Corvale</source>
        <translation>Вітаємо в Corvale</translation>
    </message>
    <message id="profileUserId">
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message id="profileFavorites">
        <source>My Favorites</source>
        <translation>Моє обране</translation>
    </message>
    <message id="profileHistory">
        <source>Watch History</source>
        <translation>Історія переглядів</translation>
    </message>
    <message id="profileDownloads">
        <source>Downloads</source>
        <translation>Завантаження</translation>
    </message>
    <message id="profileRateApp">
        <source>Rate Us</source>
        <translation>Оцініть нас</translation>
    </message>
    <message id="profileShareApp">
        <source>Share the App</source>
        <translation>Поділитися застосунком</translation>
    </message>
    <message id="profileShareAppMessage">
        <source>Watch short dramas with %1: %2</source>
        <translation>Дивіться короткі серіали в %1: %2</translation>
    </message>
    <message id="profileShareCopy">
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message id="profileShareCopied">
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message id="profileRateNoStore">
        <source>The store page is not available.</source>
        <translation>Сторінка магазину недоступна.</translation>
    </message>
    <message id="profileContactSupport">
        <source>Contact Support</source>
        <translation>Зв’язатися з підтримкою</translation>
    </message>
    <message id="profileSettings">
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message id="accountSettings">
        <source>Account Settings</source>
        <translation>Налаштування акаунта</translation>
    </message>
    <message id="accountEmailBinding">
        <source>E-mail</source>
        <translation>Ел. пошта</translation>
    </message>
    <message id="accountAppleBinding">
        <source>Apple ID</source>
        <translation>Apple ID</translation>
    </message>
    <message id="accountBound">
        <source>Bound</source>
        <translation>Прив'язано</translation>
    </message>
    <message id="accountBind">
        <source>Bind</source>
        <translation>Прив'язати</translation>
    </message>
    <message id="accountChangePassword">
        <source>Change Password</source>
        <translation>Змінити пароль</translation>
    </message>
    <message id="accountDeleteAccount">
        <source>Delete Account</source>
        <translation>Видалити акаунт</translation>
    </message>
    <message id="accountDeleteAccountDesc">
        <source>Your account, its sign-ins and its synced favorites and history are deleted from our servers. This cannot be undone.</source>
        <translation>Ваш акаунт, способи входу, синхронізоване обране та історію буде видалено з наших серверів. Цю дію не можна скасувати.</translation>
    </message>
    <message id="accountDeleteAccountSuccess">
        <source>Your account has been deleted.</source>
        <translation>Ваш акаунт видалено.</translation>
    </message>
    <message id="accountDeleteAccountFailed">
        <source>The account could not be deleted</source>
        <translation>Не вдалося видалити акаунт</translation>
    </message>
    <message id="accountBindRequireSocial">
        <source>An e-mail can be bound only to an account that signs in with Apple.</source>
        <translation>Прив'язати пошту можна лише до акаунта з входом через Apple.</translation>
    </message>
    <message id="accountEmailAlreadyBound">
        <source>An e-mail address is already bound to this account.</source>
        <translation>До цього акаунта вже прив'язано пошту.</translation>
    </message>
    <message id="accountAppleBindingInvalidResponse">
        <source>The sign-in did not return a usable identity.</source>
        <translation>Вхід не повернув придатних даних облікового запису.</translation>
    </message>
    <message id="accountBindSuccess">
        <source>Bound successfully.</source>
        <translation>Прив'язку виконано.</translation>
    </message>
    <message id="accountBindFailed">
        <source>Binding failed</source>
        <translation>Не вдалося прив'язати</translation>
    </message>
    <message id="accountChangePasswordNoEmail">
        <source>This account has no e-mail sign-in.</source>
        <translation>Цей акаунт не має входу через пошту.</translation>
    </message>
    <message id="accountChangePasswordSuccess">
        <source>Your password has been changed.</source>
        <translation>Пароль змінено.</translation>
    </message>
    <message id="accountChangePasswordFailed">
        <source>The password could not be changed</source>
        <translation>Не вдалося змінити пароль</translation>
    </message>
    <message id="settingsSyncData">
        <source>Sync across devices</source>
        <translation>Синхронізація між пристроями</translation>
    </message>
    <message id="settingsSyncDataDescription">
        <source>Keep favorites and watch history the same on every device you sign in on.</source>
        <translation>Обране та історія переглядів однакові на всіх пристроях, де ви ввійшли.</translation>
    </message>
    <message id="commonSuccess">
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message id="commonLoading">
        <source>Loading…</source>
        <translation>Завантаження…</translation>
    </message>
    <message id="commonUnknown">
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Мова системи</translation>
    </message>
    <message id="languageChangeMessage">
        <source>The new language takes effect the next time you open the app.</source>
        <translation>Нова мова застосується під час наступного запуску застосунку.</translation>
    </message>
    <message id="backgroundPlaybackTitle">
        <source>Background playback</source>
        <translation>Фонове відтворення</translation>
    </message>
    <message id="backgroundPlaybackDescription">
        <source>Keep playing in a small window when you switch away.</source>
        <translation>Продовжувати відтворення в малому вікні під час перемикання.</translation>
    </message>
    <message id="wifiOnlyDownloadTitle">
        <source>Download on Wi-Fi only</source>
        <translation>Лише через Wi-Fi</translation>
    </message>
    <message id="wifiOnlyDownloadDescription">
        <source>Downloads wait while there is no Wi-Fi.</source>
        <translation>Завантаження чекають, поки немає Wi-Fi.</translation>
    </message>
    <message id="defaultResolutionTitle">
        <source>Default resolution</source>
        <translation>Якість відео</translation>
    </message>
    <message id="defaultResolutionDescription">
        <source>The quality episodes start in.</source>
        <translation>Якість, з якою починаються серії.</translation>
    </message>
    <message id="settingsShowRecommendTab">
        <source>Show the For You tab</source>
        <translation>Вкладка «Для вас»</translation>
    </message>
    <message id="settingsShowRecommendTabDescription">
        <source>A feed of shows picked for you.</source>
        <translation>Добірка серіалів спеціально для вас.</translation>
    </message>
    <message id="privacyOptions">
        <source>Privacy options</source>
        <translation>Параметри конфіденційності</translation>
    </message>
    <message id="profilePrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Політика конфіденційності</translation>
    </message>
    <message id="profileTermsOfService">
        <source>Terms of Service</source>
        <translation>Умови використання</translation>
    </message>
    <message id="profileClearCache">
        <source>Clear cache</source>
        <translation>Очистити кеш</translation>
    </message>
    <message id="profileClearCacheTitle">
        <source>Clear cache?</source>
        <translation>Очистити кеш?</translation>
    </message>
    <message id="profileClearCacheMessage">
        <source>Cached pages, pictures, translations, your search history and your watch history are removed; with sync on, the watch history goes from your other devices too. Downloads stay.</source>
        <translation>Буде видалено збережені сторінки, зображення, переклади, історію пошуку та історію переглядів; якщо синхронізацію ввімкнено, історія переглядів зникне й на інших ваших пристроях. Завантаження залишаться.</translation>
    </message>
    <message id="profileClearCacheSuccess">
        <source>The cache has been cleared.</source>
        <translation>Кеш очищено.</translation>
    </message>
    <message id="supportTitle">
        <source>Contact Support</source>
        <translation>Зв'язатися з підтримкою</translation>
    </message>
    <message id="supportSendEmail">
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message id="supportIssueType">
        <source>What is it about?</source>
        <translation>Про що звернення?</translation>
    </message>
    <message id="supportIssueDescription">
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message id="supportIssueDescriptionPlaceholder">
        <source>Tell us what happened…</source>
        <translation>Розкажіть, що сталося…</translation>
    </message>
    <message id="supportIssueBug">
        <source>Bug</source>
        <translation>Помилка</translation>
    </message>
    <message id="supportIssueFeature">
        <source>Suggestion</source>
        <translation>Пропозиція</translation>
    </message>
    <message id="supportIssueAccount">
        <source>Account</source>
        <translation>Акаунт</translation>
    </message>
    <message id="supportIssueVideo">
        <source>Playback</source>
        <translation>Відтворення</translation>
    </message>
    <message id="supportIssueOther">
        <source>Other</source>
        <translation>Інше</translation>
    </message>
    <message id="supportIssueTypeRequired">
        <source>Please choose what it is about.</source>
        <translation>Виберіть тему звернення.</translation>
    </message>
    <message id="supportIssueDescriptionRequired">
        <source>Please describe the problem.</source>
        <translation>Опишіть проблему.</translation>
    </message>
    <message id="supportSystemError">
        <source>Support mail is not available right now.</source>
        <translation>Лист до підтримки зараз недоступний.</translation>
    </message>
    <message id="supportEmailUrlEncodeFailed">
        <source>The mail could not be prepared.</source>
        <translation>Не вдалося підготувати лист.</translation>
    </message>
    <message id="supportEmailInvalidUrl">
        <source>The mail could not be prepared.</source>
        <translation>Не вдалося підготувати лист.</translation>
    </message>
    <message id="supportEmailCannotOpen">
        <source>No mail program could open the message.</source>
        <translation>Жодна поштова програма не змогла відкрити лист.</translation>
    </message>
    <message id="emailSupportRequest">
        <source>Support request</source>
        <translation>Запит до підтримки</translation>
    </message>
    <message id="emailIssueType">
        <source>Issue type</source>
        <translation>Тип проблеми</translation>
    </message>
    <message id="emailIssueDescription">
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message id="emailVideoInfo">
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message id="emailVideoTitle">
        <source>Title</source>
        <translation>Назва</translation>
    </message>
    <message id="emailEpisodeNumber">
        <source>Episode</source>
        <translation>Серія</translation>
    </message>
    <message id="emailUserInfo">
        <source>Account</source>
        <translation>Акаунт</translation>
    </message>
    <message id="emailUserId">
        <source>User ID</source>
        <translation>ID користувача</translation>
    </message>
    <message id="emailUsername">
        <source>Name</source>
        <translation>Ім'я</translation>
    </message>
    <message id="emailEmail">
        <source>E-mail</source>
        <translation>Ел. пошта</translation>
    </message>
    <message id="emailUserNotLoggedIn">
        <source>Not signed in</source>
        <translation>Вхід не виконано</translation>
    </message>
    <message id="emailNetworkInfo">
        <source>Network</source>
        <translation>Мережа</translation>
    </message>
    <message id="emailNetworkType">
        <source>Connection</source>
        <translation>Підключення</translation>
    </message>
    <message id="emailCarrier">
        <source>Carrier</source>
        <translation>Оператор</translation>
    </message>
    <message id="emailPublicIP">
        <source>Public IP</source>
        <translation>Зовнішня IP</translation>
    </message>
    <message id="emailUnableToFetch">
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message id="emailMobile">
        <source>Mobile data</source>
        <translation>Мобільні дані</translation>
    </message>
    <message id="emailWifi">
        <source>Wi-Fi or wired</source>
        <translation>Wi-Fi або кабель</translation>
    </message>
    <message id="emailNone">
        <source>Offline</source>
        <translation>Немає мережі</translation>
    </message>
    <message id="emailDeviceInfo">
        <source>Device</source>
        <translation>Пристрій</translation>
    </message>
    <message id="emailDeviceModel">
        <source>Architecture</source>
        <translation>Архітектура</translation>
    </message>
    <message id="emailSystemVersion">
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message id="emailDeviceName">
        <source>Device name</source>
        <translation>Назва пристрою</translation>
    </message>
    <message id="emailDeviceId">
        <source>Device ID</source>
        <translation>ID пристрою</translation>
    </message>
    <message id="emailLanguage">
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message id="emailTimezone">
        <source>Time zone</source>
        <translation>Часовий пояс</translation>
    </message>
    <message id="emailCacheSize">
        <source>Cache size</source>
        <translation>Розмір кешу</translation>
    </message>
</context>
</TS>
