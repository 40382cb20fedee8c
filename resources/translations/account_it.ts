<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>account</name>
    <message id="authLogin">
        <source>Sign In</source>
        <translation>Accedi</translation>
    </message>
    <message id="authRegister">
        <source>Sign Up</source>
        <translation>Registrati</translation>
    </message>
    <message id="authResetPassword">
        <source>Reset Password</source>
        <translation>Reimposta password</translation>
    </message>
    <message id="authNoAccount">
        <source>No account yet?</source>
        <translation>Non hai un account?</translation>
    </message>
    <message id="authHasAccount">
        <source>Already have an account?</source>
        <translation>Hai già un account?</translation>
    </message>
    <message id="authBackToLogin">
        <source>Back to sign in</source>
        <translation>Torna all’accesso</translation>
    </message>
    <message id="authEmail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="authPassword">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="authConfirmPassword">
        <source>Confirm password</source>
        <translation>Conferma password</translation>
    </message>
    <message id="authVerificationCode">
        <source>Verification code</source>
        <translation>Codice di verifica</translation>
    </message>
    <message id="authNewPassword">
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message id="authConfirmNewPassword">
        <source>Confirm new password</source>
        <translation>Conferma nuova password</translation>
    </message>
    <message id="authSendCode">
        <source>Send code</source>
        <translation>Invia codice</translation>
    </message>
    <message id="authForgotPassword">
        <source>Forgot password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message id="authAppleLogin">
        <source>Sign in with Apple</source>
        <translation>Accedi con Apple</translation>
    </message>
    <message id="authPasswordResetSuccess">
        <source>Your password has been reset. Sign in with the new one.</source>
        <translation>La password è stata reimpostata. Accedi con quella nuova.</translation>
    </message>
    <message id="authLoginFailed">
        <source>Sign-in failed</source>
        <translation>Accesso non riuscito</translation>
    </message>
    <message id="authLoginRegister">
        <source>Sign In / Sign Up</source>
        <translation>Accedi / Registrati</translation>
    </message>
    <message id="authLogout">
        <source>Sign Out</source>
        <translation>Esci</translation>
    </message>
    <message id="authLogoutConfirm">
        <source>Do you want to sign out?</source>
        <translation>Vuoi uscire?</translation>
    </message>
    <message id="authSendCodeFailed">
        <source>Could not send the code</source>
        <translation>Impossibile inviare il codice</translation>
    </message>
    <message id="platformSignInNotAvailable">
        <source>Platform sign-in is not available on this device.</source>
        <translation>L’accesso tramite piattaforma non è disponibile su questo dispositivo.</translation>
    </message>
    <message id="validationAllFieldsRequired">
        <source>Please fill in every field.</source>
        <translation>Compila tutti i campi.</translation>
    </message>
    <message id="validationEmailFormat">
        <source>Please enter a valid e-mail address.</source>
        <translation>Inserisci un indirizzo e-mail valido.</translation>
    </message>
    <message id="validationEmailEmpty">
        <source>Please enter your e-mail address.</source>
        <translation>Inserisci il tuo indirizzo e-mail.</translation>
    </message>
    <message id="validationPasswordLength">
        <source>The password must have at least 8 characters.</source>
        <translation>La password deve avere almeno 8 caratteri.</translation>
    </message>
    <message id="validationPasswordComplexity">
        <source>The password needs at least three of: upper-case letters, lower-case letters, digits and special characters.</source>
        <translation>La password deve contenere almeno tre tra: maiuscole, minuscole, cifre e caratteri speciali.</translation>
    </message>
    <message id="validationPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>Le password non coincidono.</translation>
    </message>
    <message id="validationCodeEmpty">
        <source>Please enter the verification code.</source>
        <translation>Inserisci il codice di verifica.</translation>
    </message>
    <message id="validationPasswordEmpty">
        <source>Please enter a password.</source>
        <translation>Inserisci una password.</translation>
    </message>
    <message id="profileTitle">
        <source>Me</source>
        <translation>Io</translation>
    </message>
    <message id="profileWelcome">
        <source>Welcome to Corvale</source>
        <translation>Benvenuto in Corvale</translation>
    </message>
    <message id="profileUserId">
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message id="profileFavorites">
        <source>My Favourites</source>
        <translation>I miei preferiti</translation>
    </message>
    <message id="profileHistory">
        <source>Watch History</source>
        <translation>Cronologia</translation>
    </message>
    <message id="profileDownloads">
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
    <message id="profileRateApp">
        <source>Rate Us</source>
        <translation>Valutaci</translation>
    </message>
    <message id="profileShareApp">
        <source>Share the App</source>
        <translation>Condividi l’app</translation>
    </message>
    <message id="profileShareAppMessage">
        <source>Watch short dramas with %1: %2</source>
        <translation>Guarda serie brevi con %1: %2</translation>
    </message>
    <message id="profileShareCopy">
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message id="profileShareCopied">
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message id="profileContactSupport">
        <source>Contact Support</source>
        <translation>Contatta l’assistenza</translation>
    </message>
    <message id="profileSettings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="accountSettings">
        <source>Account Settings</source>
        <translation>Impostazioni account</translation>
    </message>
</context>
</TS>
