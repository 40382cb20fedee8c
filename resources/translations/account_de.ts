<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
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
        <source>My Favorites</source>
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
    <message id="profileRateNoStore">
        <source>The store page is not available.</source>
        <translation>Die Store-Seite ist nicht verfügbar.</translation>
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
    <message id="accountEmailBinding">
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message id="accountAppleBinding">
        <source>Apple ID</source>
        <translation>Apple-ID</translation>
    </message>
    <message id="accountBound">
        <source>Bound</source>
        <translation>Verknüpft</translation>
    </message>
    <message id="accountBind">
        <source>Bind</source>
        <translation>Verknüpfen</translation>
    </message>
    <message id="accountChangePassword">
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message id="accountDeleteAccount">
        <source>Delete Account</source>
        <translation>Konto löschen</translation>
    </message>
    <message id="accountDeleteAccountDesc">
        <source>Your account, its sign-ins and its synced favorites and history are deleted from our servers. This cannot be undone.</source>
        <translation>Dein Konto, seine Anmeldungen sowie deine synchronisierten Favoriten und dein Verlauf werden von unseren Servern gelöscht. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message id="accountDeleteAccountSuccess">
        <source>Your account has been deleted.</source>
        <translation>Dein Konto wurde gelöscht.</translation>
    </message>
    <message id="accountDeleteAccountFailed">
        <source>The account could not be deleted</source>
        <translation>Das Konto konnte nicht gelöscht werden</translation>
    </message>
    <message id="accountBindRequireSocial">
        <source>An e-mail can be bound only to an account that signs in with Apple.</source>
        <translation>Eine E-Mail lässt sich nur mit einem Konto verknüpfen, das sich mit Apple anmeldet.</translation>
    </message>
    <message id="accountEmailAlreadyBound">
        <source>An e-mail address is already bound to this account.</source>
        <translation>Mit diesem Konto ist bereits eine E-Mail-Adresse verknüpft.</translation>
    </message>
    <message id="accountAppleBindingInvalidResponse">
        <source>The sign-in did not return a usable identity.</source>
        <translation>Die Anmeldung hat keine verwendbare Identität geliefert.</translation>
    </message>
    <message id="accountBindSuccess">
        <source>Bound successfully.</source>
        <translation>Erfolgreich verknüpft.</translation>
    </message>
    <message id="accountBindFailed">
        <source>Binding failed</source>
        <translation>Verknüpfen fehlgeschlagen</translation>
    </message>
    <message id="accountChangePasswordNoEmail">
        <source>This account has no e-mail sign-in.</source>
        <translation>Dieses Konto hat keine Anmeldung per E-Mail.</translation>
    </message>
    <message id="accountChangePasswordSuccess">
        <source>Your password has been changed.</source>
        <translation>Dein Passwort wurde geändert.</translation>
    </message>
    <message id="accountChangePasswordFailed">
        <source>The password could not be changed</source>
        <translation>Das Passwort konnte nicht geändert werden</translation>
    </message>
    <message id="settingsSyncData">
        <source>Sync across devices</source>
        <translation>Geräteübergreifend synchronisieren</translation>
    </message>
    <message id="settingsSyncDataDescription">
        <source>Keep favorites and watch history the same on every device you sign in on.</source>
        <translation>Favoriten und Verlauf bleiben auf jedem Gerät gleich, auf dem du angemeldet bist.</translation>
    </message>
    <message id="commonSuccess">
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message id="commonLoading">
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message id="commonUnknown">
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message id="languageChangeMessage">
        <source>The new language takes effect the next time you open the app.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Öffnen der App.</translation>
    </message>
    <message id="backgroundPlaybackTitle">
        <source>Background playback</source>
        <translation>Im Hintergrund</translation>
    </message>
    <message id="backgroundPlaybackDescription">
        <source>Keep playing in a small window when you switch away.</source>
        <translation>Läuft in einem kleinen Fenster weiter, wenn du wechselst.</translation>
    </message>
    <message id="wifiOnlyDownloadTitle">
        <source>Download on Wi-Fi only</source>
        <translation>Nur über WLAN laden</translation>
    </message>
    <message id="wifiOnlyDownloadDescription">
        <source>Downloads wait while there is no Wi-Fi.</source>
        <translation>Downloads warten, solange kein WLAN da ist.</translation>
    </message>
    <message id="defaultResolutionTitle">
        <source>Default resolution</source>
        <translation>Standardauflösung</translation>
    </message>
    <message id="defaultResolutionDescription">
        <source>The quality episodes start in.</source>
        <translation>Die Qualität, mit der Folgen starten.</translation>
    </message>
    <message id="settingsShowRecommendTab">
        <source>Show the For You tab</source>
        <translation>Tab „Für dich“ anzeigen</translation>
    </message>
    <message id="settingsShowRecommendTabDescription">
        <source>A feed of shows picked for you.</source>
        <translation>Ein Feed mit Serien, die für dich ausgesucht sind.</translation>
    </message>
    <message id="privacyOptions">
        <source>Privacy options</source>
        <translation>Datenschutzoptionen</translation>
    </message>
    <message id="profilePrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message id="profileTermsOfService">
        <source>Terms of Service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message id="profileClearCache">
        <source>Clear cache</source>
        <translation>Cache leeren</translation>
    </message>
    <message id="profileClearCacheTitle">
        <source>Clear cache?</source>
        <translation>Cache leeren?</translation>
    </message>
    <message id="profileClearCacheMessage">
        <source>Cached pages, pictures, translations, your search history and your watch history are removed; with sync on, the watch history goes from your other devices too. Downloads stay.</source>
        <translation>Zwischengespeicherte Seiten, Bilder, Übersetzungen, dein Suchverlauf und dein Wiedergabeverlauf werden entfernt; bei aktiver Synchronisierung verschwindet der Wiedergabeverlauf auch auf deinen anderen Geräten. Downloads bleiben erhalten.</translation>
    </message>
    <message id="profileClearCacheSuccess">
        <source>The cache has been cleared.</source>
        <translation>Der Cache wurde geleert.</translation>
    </message>
    <message id="supportTitle">
        <source>Contact Support</source>
        <translation>Support kontaktieren</translation>
    </message>
    <message id="supportSendEmail">
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message id="supportIssueType">
        <source>What is it about?</source>
        <translation>Worum geht es?</translation>
    </message>
    <message id="supportIssueDescription">
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message id="supportIssueDescriptionPlaceholder">
        <source>Tell us what happened…</source>
        <translation>Erzähl uns, was passiert ist…</translation>
    </message>
    <message id="supportIssueBug">
        <source>Bug</source>
        <translation>Fehler</translation>
    </message>
    <message id="supportIssueFeature">
        <source>Suggestion</source>
        <translation>Vorschlag</translation>
    </message>
    <message id="supportIssueAccount">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="supportIssueVideo">
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message id="supportIssueOther">
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message id="supportIssueTypeRequired">
        <source>Please choose what it is about.</source>
        <translation>Bitte wähle aus, worum es geht.</translation>
    </message>
    <message id="supportIssueDescriptionRequired">
        <source>Please describe the problem.</source>
        <translation>Bitte beschreibe das Problem.</translation>
    </message>
    <message id="supportSystemError">
        <source>Support mail is not available right now.</source>
        <translation>Support-Mail ist gerade nicht verfügbar.</translation>
    </message>
    <message id="supportEmailUrlEncodeFailed">
        <source>The mail could not be prepared.</source>
        <translation>Die Mail konnte nicht vorbereitet werden.</translation>
    </message>
    <message id="supportEmailInvalidUrl">
        <source>The mail could not be prepared.</source>
        <translation>Die Mail konnte nicht vorbereitet werden.</translation>
    </message>
    <message id="supportEmailCannotOpen">
        <source>No mail program could open the message.</source>
        <translation>Kein Mailprogramm konnte die Nachricht öffnen.</translation>
    </message>
    <message id="emailSupportRequest">
        <source>Support request</source>
        <translation>Support-Anfrage</translation>
    </message>
    <message id="emailIssueType">
        <source>Issue type</source>
        <translation>Art des Problems</translation>
    </message>
    <message id="emailIssueDescription">
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message id="emailVideoInfo">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="emailVideoTitle">
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message id="emailEpisodeNumber">
        <source>Episode</source>
        <translation>Folge</translation>
    </message>
    <message id="emailUserInfo">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="emailUserId">
        <source>User ID</source>
        <translation>Benutzer-ID</translation>
    </message>
    <message id="emailUsername">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="emailEmail">
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message id="emailUserNotLoggedIn">
        <source>Not signed in</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message id="emailNetworkInfo">
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message id="emailNetworkType">
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message id="emailCarrier">
        <source>Carrier</source>
        <translation>Mobilfunkanbieter</translation>
    </message>
    <message id="emailPublicIP">
        <source>Public IP</source>
        <translation>Öffentliche IP</translation>
    </message>
    <message id="emailUnableToFetch">
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message id="emailMobile">
        <source>Mobile data</source>
        <translation>Mobile Daten</translation>
    </message>
    <message id="emailWifi">
        <source>Wi-Fi or wired</source>
        <translation>WLAN oder Kabel</translation>
    </message>
    <message id="emailNone">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="emailDeviceInfo">
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message id="emailDeviceModel">
        <source>Architecture</source>
        <translation>Architektur</translation>
    </message>
    <message id="emailSystemVersion">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="emailDeviceName">
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message id="emailDeviceId">
        <source>Device ID</source>
        <translation>Geräte-ID</translation>
    </message>
    <message id="emailLanguage">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="emailTimezone">
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message id="emailCacheSize">
        <source>Cache size</source>
        <translation>Cache-Größe</translation>
    </message>
</context>
</TS>
