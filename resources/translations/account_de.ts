<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>account</name>
    <message id="authLogin">
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message id="authRegister">
        <source>Sign Up</source>
        <translation>Registrieren</translation>
    </message>
    <message id="authResetPassword">
        <source>Reset Password</source>
        <translation>Passwort zurücksetzen</translation>
    </message>
    <message id="authNoAccount">
        <source>No account yet?</source>
        <translation>Noch kein Konto?</translation>
    </message>
    <message id="authHasAccount">
        <source>Already have an account?</source>
        <translation>Schon ein Konto?</translation>
    </message>
    <message id="authBackToLogin">
        <source>Back to sign in</source>
        <translation>Zurück zur Anmeldung</translation>
    </message>
    <message id="authEmail">
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message id="authPassword">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="authConfirmPassword">
        <source>Confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message id="authVerificationCode">
        <source>Verification code</source>
        <translation>Bestätigungscode</translation>
    </message>
    <message id="authNewPassword">
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message id="authConfirmNewPassword">
        <source>Confirm new password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message id="authSendCode">
        <source>Send code</source>
        <translation>Code senden</translation>
    </message>
    <message id="authForgotPassword">
        <source>Forgot password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message id="authAppleLogin">
        <source>Sign in with Apple</source>
        <translation>Mit Apple anmelden</translation>
    </message>
    <message id="authPasswordResetSuccess">
        <source>Your password has been reset. Sign in with the new one.</source>
        <translation>Dein Passwort wurde zurückgesetzt. Melde dich mit dem neuen an.</translation>
    </message>
    <message id="authLoginFailed">
        <source>Sign-in failed</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message id="authLoginRegister">
        <source>Sign In / Sign Up</source>
        <translation>Anmelden / Registrieren</translation>
    </message>
    <message id="authLogout">
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message id="authLogoutConfirm">
        <source>Do you want to sign out?</source>
        <translation>Möchtest du dich abmelden?</translation>
    </message>
    <message id="authSendCodeFailed">
        <source>Could not send the code</source>
        <translation>Code konnte nicht gesendet werden</translation>
    </message>
    <message id="platformSignInNotAvailable">
        <source>Platform sign-in is not available on this device.</source>
        <translation>Die Anmeldung über die Plattform ist auf diesem Gerät nicht verfügbar.</translation>
    </message>
    <message id="validationAllFieldsRequired">
        <source>Please fill in every field.</source>
        <translation>Bitte fülle alle Felder aus.</translation>
    </message>
    <message id="validationEmailFormat">
        <source>Please enter a valid e-mail address.</source>
        <translation>Bitte gib eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message id="validationEmailEmpty">
        <source>Please enter your e-mail address.</source>
        <translation>Bitte gib deine E-Mail-Adresse ein.</translation>
    </message>
    <message id="validationPasswordLength">
        <source>The password must have at least 8 characters.</source>
        <translation>Das Passwort muss mindestens 8 Zeichen haben.</translation>
    </message>
    <message id="validationPasswordComplexity">
        <source>The password needs at least three of: upper-case letters, lower-case letters, digits and special characters.</source>
        <translation>Das Passwort braucht mindestens drei davon: Großbuchstaben, Kleinbuchstaben, Ziffern und Sonderzeichen.</translation>
    </message>
    <message id="validationPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message id="validationCodeEmpty">
        <source>Please enter the verification code.</source>
        <translation>Bitte gib den Bestätigungscode ein.</translation>
    </message>
    <message id="validationPasswordEmpty">
        <source>Please enter a password.</source>
        <translation>Bitte gib ein Passwort ein.</translation>
    </message>
    <message id="profileTitle">
        <source>Me</source>
        <translation>Ich</translation>
    </message>
    <message id="profileWelcome">
        <source>Welcome to Corvale</source>
        <translation>Willkommen!</translation>
    </message>
    <message id="profileUserId">
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message id="profileFavorites">
        <source>My Favourites</source>
        <translation>Meine Favoriten</translation>
    </message>
    <message id="profileHistory">
        <source>Watch History</source>
        <translation>Verlauf</translation>
    </message>
    <message id="profileDownloads">
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message id="profileRateApp">
        <source>Rate Us</source>
        <translation>Bewerte uns</translation>
    </message>
    <message id="profileShareApp">
        <source>Share the App</source>
        <translation>App teilen</translation>
    </message>
    <message id="profileShareAppMessage">
        <source>Watch short dramas with %1: %2</source>
        <translation>Kurzserien schauen mit %1: %2</translation>
    </message>
    <message id="profileShareCopy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="profileShareCopied">
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message id="profileContactSupport">
        <source>Contact Support</source>
        <translation>Support kontaktieren</translation>
    </message>
    <message id="profileSettings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="accountSettings">
        <source>Account Settings</source>
        <translation>Kontoeinstellungen</translation>
    </message>
</context>
</TS>
