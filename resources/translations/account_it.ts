<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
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
        <source>My Favorites</source>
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
    <message id="profileRateNoStore">
        <source>The store page is not available.</source>
        <translation>La pagina dello store non è disponibile.</translation>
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
    <message id="accountEmailBinding">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="accountAppleBinding">
        <source>Apple ID</source>
        <translation>ID Apple</translation>
    </message>
    <message id="accountBound">
        <source>Bound</source>
        <translation>Collegato</translation>
    </message>
    <message id="accountBind">
        <source>Bind</source>
        <translation>Collega</translation>
    </message>
    <message id="accountChangePassword">
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message id="accountDeleteAccount">
        <source>Delete Account</source>
        <translation>Elimina account</translation>
    </message>
    <message id="accountDeleteAccountDesc">
        <source>Your account, its sign-ins and its synced favorites and history are deleted from our servers. This cannot be undone.</source>
        <translation>Il tuo account, i suoi accessi e i preferiti e la cronologia sincronizzati verranno eliminati dai nostri server. L'operazione è irreversibile.</translation>
    </message>
    <message id="accountDeleteAccountSuccess">
        <source>Your account has been deleted.</source>
        <translation>Il tuo account è stato eliminato.</translation>
    </message>
    <message id="accountDeleteAccountFailed">
        <source>The account could not be deleted</source>
        <translation>Impossibile eliminare l'account</translation>
    </message>
    <message id="accountBindRequireSocial">
        <source>An e-mail can be bound only to an account that signs in with Apple.</source>
        <translation>Un'e-mail si può collegare solo a un account che accede con Apple.</translation>
    </message>
    <message id="accountEmailAlreadyBound">
        <source>An e-mail address is already bound to this account.</source>
        <translation>A questo account è già collegato un indirizzo e-mail.</translation>
    </message>
    <message id="accountAppleBindingInvalidResponse">
        <source>The sign-in did not return a usable identity.</source>
        <translation>L'accesso non ha restituito un'identità valida.</translation>
    </message>
    <message id="accountBindSuccess">
        <source>Bound successfully.</source>
        <translation>Collegamento riuscito.</translation>
    </message>
    <message id="accountBindFailed">
        <source>Binding failed</source>
        <translation>Collegamento non riuscito</translation>
    </message>
    <message id="accountChangePasswordNoEmail">
        <source>This account has no e-mail sign-in.</source>
        <translation>Questo account non ha un accesso via e-mail.</translation>
    </message>
    <message id="accountChangePasswordSuccess">
        <source>Your password has been changed.</source>
        <translation>La password è stata cambiata.</translation>
    </message>
    <message id="accountChangePasswordFailed">
        <source>The password could not be changed</source>
        <translation>Impossibile cambiare la password</translation>
    </message>
    <message id="settingsSyncData">
        <source>Sync across devices</source>
        <translation>Sincronizza tra dispositivi</translation>
    </message>
    <message id="settingsSyncDataDescription">
        <source>Keep favorites and watch history the same on every device you sign in on.</source>
        <translation>Preferiti e cronologia restano uguali su ogni dispositivo in cui accedi.</translation>
    </message>
    <message id="commonSuccess">
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message id="commonLoading">
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message id="commonUnknown">
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message id="languageChangeMessage">
        <source>The new language takes effect the next time you open the app.</source>
        <translation>La nuova lingua si applica alla prossima apertura dell'app.</translation>
    </message>
    <message id="backgroundPlaybackTitle">
        <source>Background playback</source>
        <translation>In background</translation>
    </message>
    <message id="backgroundPlaybackDescription">
        <source>Keep playing in a small window when you switch away.</source>
        <translation>Continua in una finestra piccola quando passi ad altro.</translation>
    </message>
    <message id="wifiOnlyDownloadTitle">
        <source>Download on Wi-Fi only</source>
        <translation>Solo con Wi-Fi</translation>
    </message>
    <message id="wifiOnlyDownloadDescription">
        <source>Downloads wait while there is no Wi-Fi.</source>
        <translation>I download attendono finché non c'è Wi-Fi.</translation>
    </message>
    <message id="defaultResolutionTitle">
        <source>Default resolution</source>
        <translation>Risoluzione predefinita</translation>
    </message>
    <message id="defaultResolutionDescription">
        <source>The quality episodes start in.</source>
        <translation>La qualità con cui partono gli episodi.</translation>
    </message>
    <message id="settingsShowRecommendTab">
        <source>Show the For You tab</source>
        <translation>Scheda Per te</translation>
    </message>
    <message id="settingsShowRecommendTabDescription">
        <source>A feed of shows picked for you.</source>
        <translation>Una selezione di serie scelte per te.</translation>
    </message>
    <message id="privacyOptions">
        <source>Privacy options</source>
        <translation>Opzioni privacy</translation>
    </message>
    <message id="profilePrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message id="profileTermsOfService">
        <source>Terms of Service</source>
        <translation>Termini di servizio</translation>
    </message>
    <message id="profileClearCache">
        <source>Clear cache</source>
        <translation>Svuota cache</translation>
    </message>
    <message id="profileClearCacheTitle">
        <source>Clear cache?</source>
        <translation>Svuotare la cache?</translation>
    </message>
    <message id="profileClearCacheMessage">
        <source>Cached pages, pictures, translations, your search history and your watch history are removed; with sync on, the watch history goes from your other devices too. Downloads stay.</source>
        <translation>Pagine, immagini e traduzioni in cache, la cronologia delle ricerche e quella di visione verranno rimosse; con la sincronizzazione attiva, la cronologia di visione sparisce anche dagli altri tuoi dispositivi. I download restano.</translation>
    </message>
    <message id="profileClearCacheSuccess">
        <source>The cache has been cleared.</source>
        <translation>La cache è stata svuotata.</translation>
    </message>
    <message id="supportTitle">
        <source>Contact Support</source>
        <translation>Contatta l'assistenza</translation>
    </message>
    <message id="supportSendEmail">
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message id="supportIssueType">
        <source>What is it about?</source>
        <translation>Di cosa si tratta?</translation>
    </message>
    <message id="supportIssueDescription">
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message id="supportIssueDescriptionPlaceholder">
        <source>Tell us what happened…</source>
        <translation>Raccontaci cosa è successo…</translation>
    </message>
    <message id="supportIssueBug">
        <source>Bug</source>
        <translation>Bug</translation>
    </message>
    <message id="supportIssueFeature">
        <source>Suggestion</source>
        <translation>Suggerimento</translation>
    </message>
    <message id="supportIssueAccount">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="supportIssueVideo">
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message id="supportIssueOther">
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message id="supportIssueTypeRequired">
        <source>Please choose what it is about.</source>
        <translation>Scegli di cosa si tratta.</translation>
    </message>
    <message id="supportIssueDescriptionRequired">
        <source>Please describe the problem.</source>
        <translation>Descrivi il problema.</translation>
    </message>
    <message id="supportSystemError">
        <source>Support mail is not available right now.</source>
        <translation>L'e-mail di assistenza non è disponibile ora.</translation>
    </message>
    <message id="supportEmailUrlEncodeFailed">
        <source>The mail could not be prepared.</source>
        <translation>Impossibile preparare l'e-mail.</translation>
    </message>
    <message id="supportEmailInvalidUrl">
        <source>The mail could not be prepared.</source>
        <translation>Impossibile preparare l'e-mail.</translation>
    </message>
    <message id="supportEmailCannotOpen">
        <source>No mail program could open the message.</source>
        <translation>Nessuna app di posta ha potuto aprire il messaggio.</translation>
    </message>
    <message id="emailSupportRequest">
        <source>Support request</source>
        <translation>Richiesta di assistenza</translation>
    </message>
    <message id="emailIssueType">
        <source>Issue type</source>
        <translation>Tipo di problema</translation>
    </message>
    <message id="emailIssueDescription">
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message id="emailVideoInfo">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="emailVideoTitle">
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message id="emailEpisodeNumber">
        <source>Episode</source>
        <translation>Episodio</translation>
    </message>
    <message id="emailUserInfo">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="emailUserId">
        <source>User ID</source>
        <translation>ID utente</translation>
    </message>
    <message id="emailUsername">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="emailEmail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="emailUserNotLoggedIn">
        <source>Not signed in</source>
        <translation>Accesso non effettuato</translation>
    </message>
    <message id="emailNetworkInfo">
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message id="emailNetworkType">
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message id="emailCarrier">
        <source>Carrier</source>
        <translation>Operatore</translation>
    </message>
    <message id="emailPublicIP">
        <source>Public IP</source>
        <translation>IP pubblico</translation>
    </message>
    <message id="emailUnableToFetch">
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message id="emailMobile">
        <source>Mobile data</source>
        <translation>Dati mobili</translation>
    </message>
    <message id="emailWifi">
        <source>Wi-Fi or wired</source>
        <translation>Wi-Fi o cavo</translation>
    </message>
    <message id="emailNone">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="emailDeviceInfo">
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message id="emailDeviceModel">
        <source>Architecture</source>
        <translation>Architettura</translation>
    </message>
    <message id="emailSystemVersion">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="emailDeviceName">
        <source>Device name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message id="emailDeviceId">
        <source>Device ID</source>
        <translation>ID dispositivo</translation>
    </message>
    <message id="emailLanguage">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="emailTimezone">
        <source>Time zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message id="emailCacheSize">
        <source>Cache size</source>
        <translation>Dimensione cache</translation>
    </message>
</context>
</TS>
