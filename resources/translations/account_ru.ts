<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="authLogin">
        <source>Sign In</source>
        <translation>Войти</translation>
    </message>
    <message id="authRegister">
        <source>Sign Up</source>
        <translation>Регистрация</translation>
    </message>
    <message id="authResetPassword">
        <source>Reset Password</source>
        <translation>Сброс пароля</translation>
    </message>
    <message id="authNoAccount">
        <source>No account yet?</source>
        <translation>Ещё нет аккаунта?</translation>
    </message>
    <message id="authHasAccount">
        <source>Already have an account?</source>
        <translation>Уже есть аккаунт?</translation>
    </message>
    <message id="authBackToLogin">
        <source>Back to sign in</source>
        <translation>Вернуться ко входу</translation>
    </message>
    <message id="authEmail">
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message id="authPassword">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="authConfirmPassword">
        <source>Confirm password</source>
        <translation>Повторите пароль</translation>
    </message>
    <message id="authVerificationCode">
        <source>Verification code</source>
        <translation>Код подтверждения</translation>
    </message>
    <message id="authNewPassword">
        <source>New password</source>
        <translation>Новый пароль</translation>
    </message>
    <message id="authConfirmNewPassword">
        <source>Confirm new password</source>
        <translation>Повторите новый пароль</translation>
    </message>
    <message id="authSendCode">
        <source>Send code</source>
        <translation>Отправить код</translation>
    </message>
    <message id="authForgotPassword">
        <source>Forgot password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message id="authAppleLogin">
        <source>Sign in with Apple</source>
        <translation>Войти через Apple</translation>
    </message>
    <message id="authPasswordResetSuccess">
        <source>Your password has been reset. Sign in with the new one.</source>
        <translation>Пароль сброшен. Войдите с новым паролем.</translation>
    </message>
    <message id="authLoginFailed">
        <source>Sign-in failed</source>
        <translation>Не удалось войти</translation>
    </message>
    <message id="authLoginRegister">
        <source>Sign In / Sign Up</source>
        <translation>Вход / Регистрация</translation>
    </message>
    <message id="authLogout">
        <source>Sign Out</source>
        <translation>Выйти</translation>
    </message>
    <message id="authLogoutConfirm">
        <source>Do you want to sign out?</source>
        <translation>Выйти из аккаунта?</translation>
    </message>
    <message id="authSendCodeFailed">
        <source>Could not send the code</source>
        <translation>Не удалось отправить код</translation>
    </message>
    <message id="platformSignInNotAvailable">
        <source>Platform sign-in is not available on this device.</source>
        <translation>Вход через платформу на этом устройстве недоступен.</translation>
    </message>
    <message id="validationAllFieldsRequired">
        <source>Please fill in every field.</source>
        <translation>Заполните все поля.</translation>
    </message>
    <message id="validationEmailFormat">
        <source>Please enter a valid e-mail address.</source>
        <translation>Введите правильный адрес почты.</translation>
    </message>
    <message id="validationEmailEmpty">
        <source>Please enter your e-mail address.</source>
        <translation>Введите адрес почты.</translation>
    </message>
    <message id="validationPasswordLength">
        <source>The password must have at least 8 characters.</source>
        <translation>Пароль должен содержать не менее 8 символов.</translation>
    </message>
    <message id="validationPasswordComplexity">
        <source>The password needs at least three of: upper-case letters, lower-case letters, digits and special characters.</source>
        <translation>Пароль должен содержать хотя бы три из четырёх: заглавные буквы, строчные буквы, цифры, спецсимволы.</translation>
    </message>
    <message id="validationPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message id="validationCodeEmpty">
        <source>Please enter the verification code.</source>
        <translation>Введите код подтверждения.</translation>
    </message>
    <message id="validationPasswordEmpty">
        <source>Please enter a password.</source>
        <translation>Введите пароль.</translation>
    </message>
    <message id="profileTitle">
        <source>Me</source>
        <translation>Профиль</translation>
    </message>
    <message id="profileWelcome">
        <source>Welcome to Corvale</source>
        <translation>Добро пожаловать!</translation>
    </message>
    <message id="profileUserId">
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message id="profileFavorites">
        <source>My Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message id="profileHistory">
        <source>Watch History</source>
        <translation>История просмотра</translation>
    </message>
    <message id="profileDownloads">
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message id="profileRateApp">
        <source>Rate Us</source>
        <translation>Оцените нас</translation>
    </message>
    <message id="profileShareApp">
        <source>Share the App</source>
        <translation>Поделиться приложением</translation>
    </message>
    <message id="profileShareAppMessage">
        <source>Watch short dramas with %1: %2</source>
        <translation>Смотрите короткие сериалы в %1: %2</translation>
    </message>
    <message id="profileShareCopy">
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message id="profileShareCopied">
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message id="profileRateNoStore">
        <source>The store page is not available.</source>
        <translation>Страница магазина недоступна.</translation>
    </message>
    <message id="profileContactSupport">
        <source>Contact Support</source>
        <translation>Связаться с поддержкой</translation>
    </message>
    <message id="profileSettings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="accountSettings">
        <source>Account Settings</source>
        <translation>Настройки аккаунта</translation>
    </message>
    <message id="accountEmailBinding">
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message id="accountAppleBinding">
        <source>Apple ID</source>
        <translation>Apple ID</translation>
    </message>
    <message id="accountBound">
        <source>Bound</source>
        <translation>Привязан</translation>
    </message>
    <message id="accountBind">
        <source>Bind</source>
        <translation>Привязать</translation>
    </message>
    <message id="accountChangePassword">
        <source>Change Password</source>
        <translation>Сменить пароль</translation>
    </message>
    <message id="accountDeleteAccount">
        <source>Delete Account</source>
        <translation>Удалить аккаунт</translation>
    </message>
    <message id="accountDeleteAccountDesc">
        <source>Your account, its sign-ins and its synced favorites and history are deleted from our servers. This cannot be undone.</source>
        <translation>Ваш аккаунт, способы входа, синхронизированное избранное и история будут удалены с наших серверов. Это действие нельзя отменить.</translation>
    </message>
    <message id="accountDeleteAccountSuccess">
        <source>Your account has been deleted.</source>
        <translation>Ваш аккаунт удалён.</translation>
    </message>
    <message id="accountDeleteAccountFailed">
        <source>The account could not be deleted</source>
        <translation>Не удалось удалить аккаунт</translation>
    </message>
    <message id="accountBindRequireSocial">
        <source>An e-mail can be bound only to an account that signs in with Apple.</source>
        <translation>Привязать почту можно только к аккаунту со входом через Apple.</translation>
    </message>
    <message id="accountEmailAlreadyBound">
        <source>An e-mail address is already bound to this account.</source>
        <translation>К этому аккаунту уже привязана почта.</translation>
    </message>
    <message id="accountAppleBindingInvalidResponse">
        <source>The sign-in did not return a usable identity.</source>
        <translation>Вход не вернул пригодных данных учётной записи.</translation>
    </message>
    <message id="accountBindSuccess">
        <source>Bound successfully.</source>
        <translation>Привязка выполнена.</translation>
    </message>
    <message id="accountBindFailed">
        <source>Binding failed</source>
        <translation>Не удалось привязать</translation>
    </message>
    <message id="accountChangePasswordNoEmail">
        <source>This account has no e-mail sign-in.</source>
        <translation>У этого аккаунта нет входа по почте.</translation>
    </message>
    <message id="accountChangePasswordSuccess">
        <source>Your password has been changed.</source>
        <translation>Пароль изменён.</translation>
    </message>
    <message id="accountChangePasswordFailed">
        <source>The password could not be changed</source>
        <translation>Не удалось сменить пароль</translation>
    </message>
    <message id="settingsSyncData">
        <source>Sync across devices</source>
        <translation>Синхронизация между устройствами</translation>
    </message>
    <message id="settingsSyncDataDescription">
        <source>Keep favorites and watch history the same on every device you sign in on.</source>
        <translation>Избранное и история просмотра одинаковы на всех устройствах, где вы вошли.</translation>
    </message>
    <message id="commonSuccess">
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message id="commonLoading">
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message id="commonUnknown">
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Язык системы</translation>
    </message>
    <message id="languageChangeMessage">
        <source>The new language takes effect the next time you open the app.</source>
        <translation>Новый язык будет применён при следующем запуске приложения.</translation>
    </message>
    <message id="backgroundPlaybackTitle">
        <source>Background playback</source>
        <translation>Фоновый режим</translation>
    </message>
    <message id="backgroundPlaybackDescription">
        <source>Keep playing in a small window when you switch away.</source>
        <translation>Продолжать воспроизведение в маленьком окне при переключении.</translation>
    </message>
    <message id="wifiOnlyDownloadTitle">
        <source>Download on Wi-Fi only</source>
        <translation>Только по Wi-Fi</translation>
    </message>
    <message id="wifiOnlyDownloadDescription">
        <source>Downloads wait while there is no Wi-Fi.</source>
        <translation>Загрузки ждут, пока нет Wi-Fi.</translation>
    </message>
    <message id="defaultResolutionTitle">
        <source>Default resolution</source>
        <translation>Качество видео</translation>
    </message>
    <message id="defaultResolutionDescription">
        <source>The quality episodes start in.</source>
        <translation>Качество, с которым начинаются серии.</translation>
    </message>
    <message id="settingsShowRecommendTab">
        <source>Show the For You tab</source>
        <translation>Вкладка «Для вас»</translation>
    </message>
    <message id="settingsShowRecommendTabDescription">
        <source>A feed of shows picked for you.</source>
        <translation>Подборка сериалов специально для вас.</translation>
    </message>
    <message id="privacyOptions">
        <source>Privacy options</source>
        <translation>Настройки конфиденциальности</translation>
    </message>
    <message id="profilePrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Конфиденциальность</translation>
    </message>
    <message id="profileTermsOfService">
        <source>Terms of Service</source>
        <translation>Условия использования</translation>
    </message>
    <message id="profileClearCache">
        <source>Clear cache</source>
        <translation>Очистить кэш</translation>
    </message>
    <message id="profileClearCacheTitle">
        <source>Clear cache?</source>
        <translation>Очистить кэш?</translation>
    </message>
    <message id="profileClearCacheMessage">
        <source>Cached pages, pictures, translations, your search history and your watch history are removed; with sync on, the watch history goes from your other devices too. Downloads stay.</source>
        <translation>Будут удалены сохранённые страницы, изображения, переводы, история поиска и история просмотра; при включённой синхронизации история просмотра исчезнет и на других ваших устройствах. Загрузки останутся.</translation>
    </message>
    <message id="profileClearCacheSuccess">
        <source>The cache has been cleared.</source>
        <translation>Кэш очищен.</translation>
    </message>
    <message id="supportTitle">
        <source>Contact Support</source>
        <translation>Связаться с поддержкой</translation>
    </message>
    <message id="supportSendEmail">
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message id="supportIssueType">
        <source>What is it about?</source>
        <translation>О чём обращение?</translation>
    </message>
    <message id="supportIssueDescription">
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message id="supportIssueDescriptionPlaceholder">
        <source>Tell us what happened…</source>
        <translation>Расскажите, что случилось…</translation>
    </message>
    <message id="supportIssueBug">
        <source>Bug</source>
        <translation>Ошибка</translation>
    </message>
    <message id="supportIssueFeature">
        <source>Suggestion</source>
        <translation>Предложение</translation>
    </message>
    <message id="supportIssueAccount">
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message id="supportIssueVideo">
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message id="supportIssueOther">
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message id="supportIssueTypeRequired">
        <source>Please choose what it is about.</source>
        <translation>Выберите тему обращения.</translation>
    </message>
    <message id="supportIssueDescriptionRequired">
        <source>Please describe the problem.</source>
        <translation>Опишите проблему.</translation>
    </message>
    <message id="supportSystemError">
        <source>Support mail is not available right now.</source>
        <translation>Письмо в поддержку сейчас недоступно.</translation>
    </message>
    <message id="supportEmailUrlEncodeFailed">
        <source>The mail could not be prepared.</source>
        <translation>Не удалось подготовить письмо.</translation>
    </message>
    <message id="supportEmailInvalidUrl">
        <source>The mail could not be prepared.</source>
        <translation>Не удалось подготовить письмо.</translation>
    </message>
    <message id="supportEmailCannotOpen">
        <source>No mail program could open the message.</source>
        <translation>Ни одна почтовая программа не смогла открыть письмо.</translation>
    </message>
    <message id="emailSupportRequest">
        <source>Support request</source>
        <translation>Запрос в поддержку</translation>
    </message>
    <message id="emailIssueType">
        <source>Issue type</source>
        <translation>Тип проблемы</translation>
    </message>
    <message id="emailIssueDescription">
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message id="emailVideoInfo">
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message id="emailVideoTitle">
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message id="emailEpisodeNumber">
        <source>Episode</source>
        <translation>Серия</translation>
    </message>
    <message id="emailUserInfo">
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message id="emailUserId">
        <source>User ID</source>
        <translation>ID пользователя</translation>
    </message>
    <message id="emailUsername">
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message id="emailEmail">
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message id="emailUserNotLoggedIn">
        <source>Not signed in</source>
        <translation>Вход не выполнен</translation>
    </message>
    <message id="emailNetworkInfo">
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message id="emailNetworkType">
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message id="emailCarrier">
        <source>Carrier</source>
        <translation>Оператор</translation>
    </message>
    <message id="emailPublicIP">
        <source>Public IP</source>
        <translation>Внешний IP</translation>
    </message>
    <message id="emailUnableToFetch">
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message id="emailMobile">
        <source>Mobile data</source>
        <translation>Мобильная сеть</translation>
    </message>
    <message id="emailWifi">
        <source>Wi-Fi or wired</source>
        <translation>Wi-Fi или кабель</translation>
    </message>
    <message id="emailNone">
        <source>Offline</source>
        <translation>Нет сети</translation>
    </message>
    <message id="emailDeviceInfo">
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message id="emailDeviceModel">
        <source>Architecture</source>
        <translation>Архитектура</translation>
    </message>
    <message id="emailSystemVersion">
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message id="emailDeviceName">
        <source>Device name</source>
        <translation>Имя устройства</translation>
    </message>
    <message id="emailDeviceId">
        <source>Device ID</source>
        <translation>ID устройства</translation>
    </message>
    <message id="emailLanguage">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="emailTimezone">
        <source>Time zone</source>
        <translation>Часовой пояс</translation>
    </message>
    <message id="emailCacheSize">
        <source>Cache size</source>
        <translation>Размер кэша</translation>
    </message>
</context>
</TS>
