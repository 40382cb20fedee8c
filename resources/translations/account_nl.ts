<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>account</name>
    <message id="authLogin">
        <source>Sign In</source>
        <translation>Inloggen</translation>
    </message>
    <message id="authRegister">
        <source>Sign Up</source>
        <translation>Registreren</translation>
    </message>
    <message id="authResetPassword">
        <source>Reset Password</source>
        <translation>Wachtwoord herstellen</translation>
    </message>
    <message id="authNoAccount">
        <source>No account yet?</source>
        <translation>Nog geen account?</translation>
    </message>
    <message id="authHasAccount">
        <source>Already have an account?</source>
        <translation>Heb je al een account?</translation>
    </message>
    <message id="authBackToLogin">
        <source>Back to sign in</source>
        <translation>Terug naar inloggen</translation>
    </message>
    <message id="authEmail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="authPassword">
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message id="authConfirmPassword">
        <source>Confirm password</source>
        <translation>Wachtwoord bevestigen</translation>
    </message>
    <message id="authVerificationCode">
        <source>Verification code</source>
        <translation>Verificatiecode</translation>
    </message>
    <message id="authNewPassword">
        <source>New password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message id="authConfirmNewPassword">
        <source>Confirm new password</source>
        <translation>Nieuw wachtwoord bevestigen</translation>
    </message>
    <message id="authSendCode">
        <source>Send code</source>
        <translation>Code versturen</translation>
    </message>
    <message id="authForgotPassword">
        <source>Forgot password?</source>
        <translation>Wachtwoord vergeten?</translation>
    </message>
    <message id="authAppleLogin">
        <source>Sign in with Apple</source>
        <translation>Inloggen met Apple</translation>
    </message>
    <message id="authPasswordResetSuccess">
        <source>Your password has been reset. Sign in with the new one.</source>
        <translation>Je wachtwoord is hersteld. Log in met het nieuwe wachtwoord.</translation>
    </message>
    <message id="authLoginFailed">
        <source>Sign-in failed</source>
        <translation>Inloggen mislukt</translation>
    </message>
    <message id="authLoginRegister">
        <source>Sign In / Sign Up</source>
        <translation>Inloggen / Registreren</translation>
    </message>
    <message id="authLogout">
        <source>Sign Out</source>
        <translation>Uitloggen</translation>
    </message>
    <message id="authLogoutConfirm">
        <source>Do you want to sign out?</source>
        <translation>Wil je uitloggen?</translation>
    </message>
    <message id="authSendCodeFailed">
        <source>Could not send the code</source>
        <translation>Code versturen mislukt</translation>
    </message>
    <message id="platformSignInNotAvailable">
        <source>Platform sign-in is not available on this device.</source>
        <translation>Inloggen via het platform is niet beschikbaar op dit apparaat.</translation>
    </message>
    <message id="validationAllFieldsRequired">
        <source>Please fill in every field.</source>
        <translation>Vul alle velden in.</translation>
    </message>
    <message id="validationEmailFormat">
        <source>Please enter a valid e-mail address.</source>
        <translation>Voer een geldig e-mailadres in.</translation>
    </message>
    <message id="validationEmailEmpty">
        <source>Please enter your e-mail address.</source>
        <translation>Voer je e-mailadres in.</translation>
    </message>
    <message id="validationPasswordLength">
        <source>The password must have at least 8 characters.</source>
        <translation>Het wachtwoord moet minstens 8 tekens hebben.</translation>
    </message>
    <message id="validationPasswordComplexity">
        <source>The password needs at least three of: upper-case letters, lower-case letters, digits and special characters.</source>
        <translation>Het wachtwoord moet minstens drie hiervan bevatten: hoofdletters, kleine letters, cijfers en speciale tekens.</translation>
    </message>
    <message id="validationPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>De wachtwoorden komen niet overeen.</translation>
    </message>
    <message id="validationCodeEmpty">
        <source>Please enter the verification code.</source>
        <translation>Voer de verificatiecode in.</translation>
    </message>
    <message id="validationPasswordEmpty">
        <source>Please enter a password.</source>
        <translation>Voer een wachtwoord in.</translation>
    </message>
    <message id="profileTitle">
        <source>Me</source>
        <translation>Ik</translation>
    </message>
    <message id="profileWelcome">
        <source>Welcome to Corvale</source>
        <translation>Welkom bij Corvale</translation>
    </message>
    <message id="profileUserId">
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message id="profileFavorites">
        <source>My Favourites</source>
        <translation>Mijn favorieten</translation>
    </message>
    <message id="profileHistory">
        <source>Watch History</source>
        <translation>Kijkgeschiedenis</translation>
    </message>
    <message id="profileDownloads">
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message id="profileRateApp">
        <source>Rate Us</source>
        <translation>Beoordeel ons</translation>
    </message>
    <message id="profileShareApp">
        <source>Share the App</source>
        <translation>App delen</translation>
    </message>
    <message id="profileShareAppMessage">
        <source>Watch short dramas with %1: %2</source>
        <translation>Kijk korte series met %1: %2</translation>
    </message>
    <message id="profileShareCopy">
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message id="profileShareCopied">
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message id="profileContactSupport">
        <source>Contact Support</source>
        <translation>Contact met support</translation>
    </message>
    <message id="profileSettings">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="accountSettings">
        <source>Account Settings</source>
        <translation>Accountinstellingen</translation>
    </message>
</context>
</TS>
