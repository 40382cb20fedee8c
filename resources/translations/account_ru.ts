<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>account</name>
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
        <source>My Favourites</source>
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
</context>
</TS>
