<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>account</name>
    <message id="authLogin">
        <source>Sign In</source>
        <translation>Zaloguj się</translation>
    </message>
    <message id="authRegister">
        <source>Sign Up</source>
        <translation>Zarejestruj się</translation>
    </message>
    <message id="authResetPassword">
        <source>Reset Password</source>
        <translation>Zresetuj hasło</translation>
    </message>
    <message id="authNoAccount">
        <source>No account yet?</source>
        <translation>Nie masz konta?</translation>
    </message>
    <message id="authHasAccount">
        <source>Already have an account?</source>
        <translation>Masz już konto?</translation>
    </message>
    <message id="authBackToLogin">
        <source>Back to sign in</source>
        <translation>Wróć do logowania</translation>
    </message>
    <message id="authEmail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="authPassword">
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message id="authConfirmPassword">
        <source>Confirm password</source>
        <translation>Potwierdź hasło</translation>
    </message>
    <message id="authVerificationCode">
        <source>Verification code</source>
        <translation>Kod weryfikacyjny</translation>
    </message>
    <message id="authNewPassword">
        <source>New password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message id="authConfirmNewPassword">
        <source>Confirm new password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message id="authSendCode">
        <source>Send code</source>
        <translation>Wyślij kod</translation>
    </message>
    <message id="authForgotPassword">
        <source>Forgot password?</source>
        <translation>Nie pamiętasz hasła?</translation>
    </message>
    <message id="authAppleLogin">
        <source>Sign in with Apple</source>
        <translation>Zaloguj się przez Apple</translation>
    </message>
    <message id="authPasswordResetSuccess">
        <source>Your password has been reset. Sign in with the new one.</source>
        <translation>Hasło zostało zresetowane. Zaloguj się nowym hasłem.</translation>
    </message>
    <message id="authLoginFailed">
        <source>Sign-in failed</source>
        <translation>Logowanie nie powiodło się</translation>
    </message>
    <message id="authLoginRegister">
        <source>Sign In / Sign Up</source>
        <translation>Zaloguj / Zarejestruj</translation>
    </message>
    <message id="authLogout">
        <source>Sign Out</source>
        <translation>Wyloguj się</translation>
    </message>
    <message id="authLogoutConfirm">
        <source>Do you want to sign out?</source>
        <translation>Czy chcesz się wylogować?</translation>
    </message>
    <message id="authSendCodeFailed">
        <source>Could not send the code</source>
        <translation>Nie udało się wysłać kodu</translation>
    </message>
    <message id="platformSignInNotAvailable">
        <source>Platform sign-in is not available on this device.</source>
        <translation>Logowanie przez platformę jest niedostępne na tym urządzeniu.</translation>
    </message>
    <message id="validationAllFieldsRequired">
        <source>Please fill in every field.</source>
        <translation>Wypełnij wszystkie pola.</translation>
    </message>
    <message id="validationEmailFormat">
        <source>Please enter a valid e-mail address.</source>
        <translation>Podaj prawidłowy adres e-mail.</translation>
    </message>
    <message id="validationEmailEmpty">
        <source>Please enter your e-mail address.</source>
        <translation>Podaj swój adres e-mail.</translation>
    </message>
    <message id="validationPasswordLength">
        <source>The password must have at least 8 characters.</source>
        <translation>Hasło musi mieć co najmniej 8 znaków.</translation>
    </message>
    <message id="validationPasswordComplexity">
        <source>The password needs at least three of: upper-case letters, lower-case letters, digits and special characters.</source>
        <translation>Hasło musi zawierać co najmniej trzy z: wielkie litery, małe litery, cyfry i znaki specjalne.</translation>
    </message>
    <message id="validationPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>Hasła nie są zgodne.</translation>
    </message>
    <message id="validationCodeEmpty">
        <source>Please enter the verification code.</source>
        <translation>Wpisz kod weryfikacyjny.</translation>
    </message>
    <message id="validationPasswordEmpty">
        <source>Please enter a password.</source>
        <translation>Wpisz hasło.</translation>
    </message>
    <message id="profileTitle">
        <source>Me</source>
        <translation>Ja</translation>
    </message>
    <message id="profileWelcome">
        <source>Welcome to Corvale</source>
        <translation>Witamy w Corvale</translation>
    </message>
    <message id="profileUserId">
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message id="profileFavorites">
        <source>My Favourites</source>
        <translation>Moje ulubione</translation>
    </message>
    <message id="profileHistory">
        <source>Watch History</source>
        <translation>Historia oglądania</translation>
    </message>
    <message id="profileDownloads">
        <source>Downloads</source>
        <translation>Pobrane</translation>
    </message>
    <message id="profileRateApp">
        <source>Rate Us</source>
        <translation>Oceń nas</translation>
    </message>
    <message id="profileShareApp">
        <source>Share the App</source>
        <translation>Udostępnij aplikację</translation>
    </message>
    <message id="profileShareAppMessage">
        <source>Watch short dramas with %1: %2</source>
        <translation>Oglądaj krótkie seriale w %1: %2</translation>
    </message>
    <message id="profileShareCopy">
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message id="profileShareCopied">
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message id="profileContactSupport">
        <source>Contact Support</source>
        <translation>Kontakt z pomocą</translation>
    </message>
    <message id="profileSettings">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="accountSettings">
        <source>Account Settings</source>
        <translation>Ustawienia konta</translation>
    </message>
</context>
</TS>
