<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>account</name>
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
        <source>My Favourites</source>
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
</context>
</TS>
