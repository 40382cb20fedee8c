<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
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
        <source>My Favorites</source>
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
    <message id="profileRateNoStore">
        <source>The store page is not available.</source>
        <translation>De winkelpagina is niet beschikbaar.</translation>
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
    <message id="accountEmailBinding">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="accountAppleBinding">
        <source>Apple ID</source>
        <translation>Apple ID</translation>
    </message>
    <message id="accountBound">
        <source>Bound</source>
        <translation>Gekoppeld</translation>
    </message>
    <message id="accountBind">
        <source>Bind</source>
        <translation>Koppelen</translation>
    </message>
    <message id="accountChangePassword">
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message id="accountDeleteAccount">
        <source>Delete Account</source>
        <translation>Account verwijderen</translation>
    </message>
    <message id="accountDeleteAccountDesc">
        <source>Your account, its sign-ins and its synced favorites and history are deleted from our servers. This cannot be undone.</source>
        <translation>Je account, de inlogmethoden en je gesynchroniseerde favorieten en geschiedenis worden van onze servers verwijderd. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message id="accountDeleteAccountSuccess">
        <source>Your account has been deleted.</source>
        <translation>Je account is verwijderd.</translation>
    </message>
    <message id="accountDeleteAccountFailed">
        <source>The account could not be deleted</source>
        <translation>Het account kon niet worden verwijderd</translation>
    </message>
    <message id="accountBindRequireSocial">
        <source>An e-mail can be bound only to an account that signs in with Apple.</source>
        <translation>Een e-mailadres kan alleen worden gekoppeld aan een account dat met Apple inlogt.</translation>
    </message>
    <message id="accountEmailAlreadyBound">
        <source>An e-mail address is already bound to this account.</source>
        <translation>Aan dit account is al een e-mailadres gekoppeld.</translation>
    </message>
    <message id="accountAppleBindingInvalidResponse">
        <source>The sign-in did not return a usable identity.</source>
        <translation>De aanmelding gaf geen bruikbare identiteit terug.</translation>
    </message>
    <message id="accountBindSuccess">
        <source>Bound successfully.</source>
        <translation>Koppelen gelukt.</translation>
    </message>
    <message id="accountBindFailed">
        <source>Binding failed</source>
        <translation>Koppelen mislukt</translation>
    </message>
    <message id="accountChangePasswordNoEmail">
        <source>This account has no e-mail sign-in.</source>
        <translation>Dit account heeft geen inlog met e-mail.</translation>
    </message>
    <message id="accountChangePasswordSuccess">
        <source>Your password has been changed.</source>
        <translation>Je wachtwoord is gewijzigd.</translation>
    </message>
    <message id="accountChangePasswordFailed">
        <source>The password could not be changed</source>
        <translation>Het wachtwoord kon niet worden gewijzigd</translation>
    </message>
    <message id="settingsSyncData">
        <source>Sync across devices</source>
        <translation>Synchroniseren tussen apparaten</translation>
    </message>
    <message id="settingsSyncDataDescription">
        <source>Keep favorites and watch history the same on every device you sign in on.</source>
        <translation>Houd favorieten en kijkgeschiedenis gelijk op elk apparaat waarop je inlogt.</translation>
    </message>
    <message id="commonSuccess">
        <source>Done</source>
        <translation>Gelukt</translation>
    </message>
    <message id="commonLoading">
        <source>Loading…</source>
        <translation>Laden…</translation>
    </message>
    <message id="commonUnknown">
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Systeemtaal</translation>
    </message>
    <message id="languageChangeMessage">
        <source>The new language takes effect the next time you open the app.</source>
        <translation>De nieuwe taal geldt vanaf de volgende keer dat je de app opent.</translation>
    </message>
    <message id="backgroundPlaybackTitle">
        <source>Background playback</source>
        <translation>Op de achtergrond</translation>
    </message>
    <message id="backgroundPlaybackDescription">
        <source>Keep playing in a small window when you switch away.</source>
        <translation>Blijft spelen in een klein venster als je wisselt.</translation>
    </message>
    <message id="wifiOnlyDownloadTitle">
        <source>Download on Wi-Fi only</source>
        <translation>Alleen via wifi</translation>
    </message>
    <message id="wifiOnlyDownloadDescription">
        <source>Downloads wait while there is no Wi-Fi.</source>
        <translation>Downloads wachten zolang er geen wifi is.</translation>
    </message>
    <message id="defaultResolutionTitle">
        <source>Default resolution</source>
        <translation>Standaardresolutie</translation>
    </message>
    <message id="defaultResolutionDescription">
        <source>The quality episodes start in.</source>
        <translation>De kwaliteit waarmee afleveringen starten.</translation>
    </message>
    <message id="settingsShowRecommendTab">
        <source>Show the For You tab</source>
        <translation>Tabblad Voor jou tonen</translation>
    </message>
    <message id="settingsShowRecommendTabDescription">
        <source>A feed of shows picked for you.</source>
        <translation>Een feed met series die voor je zijn gekozen.</translation>
    </message>
    <message id="privacyOptions">
        <source>Privacy options</source>
        <translation>Privacyopties</translation>
    </message>
    <message id="profilePrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message id="profileTermsOfService">
        <source>Terms of Service</source>
        <translation>Servicevoorwaarden</translation>
    </message>
    <message id="profileClearCache">
        <source>Clear cache</source>
        <translation>Cache wissen</translation>
    </message>
    <message id="profileClearCacheTitle">
        <source>Clear cache?</source>
        <translation>Cache wissen?</translation>
    </message>
    <message id="profileClearCacheMessage">
        <source>Cached pages, pictures, translations, your search history and your watch history are removed; with sync on, the watch history goes from your other devices too. Downloads stay.</source>
        <translation>Gecachte pagina's, afbeeldingen, vertalingen, je zoekgeschiedenis en je kijkgeschiedenis worden verwijderd; met synchronisatie aan verdwijnt de kijkgeschiedenis ook van je andere apparaten. Downloads blijven staan.</translation>
    </message>
    <message id="profileClearCacheSuccess">
        <source>The cache has been cleared.</source>
        <translation>De cache is gewist.</translation>
    </message>
    <message id="supportTitle">
        <source>Contact Support</source>
        <translation>Contact met support</translation>
    </message>
    <message id="supportSendEmail">
        <source>Send</source>
        <translation>Versturen</translation>
    </message>
    <message id="supportIssueType">
        <source>What is it about?</source>
        <translation>Waar gaat het over?</translation>
    </message>
    <message id="supportIssueDescription">
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message id="supportIssueDescriptionPlaceholder">
        <source>Tell us what happened…</source>
        <translation>Vertel ons wat er gebeurde…</translation>
    </message>
    <message id="supportIssueBug">
        <source>Bug</source>
        <translation>Fout</translation>
    </message>
    <message id="supportIssueFeature">
        <source>Suggestion</source>
        <translation>Suggestie</translation>
    </message>
    <message id="supportIssueAccount">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="supportIssueVideo">
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message id="supportIssueOther">
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message id="supportIssueTypeRequired">
        <source>Please choose what it is about.</source>
        <translation>Kies waar het over gaat.</translation>
    </message>
    <message id="supportIssueDescriptionRequired">
        <source>Please describe the problem.</source>
        <translation>Beschrijf het probleem.</translation>
    </message>
    <message id="supportSystemError">
        <source>Support mail is not available right now.</source>
        <translation>Support-mail is nu niet beschikbaar.</translation>
    </message>
    <message id="supportEmailUrlEncodeFailed">
        <source>The mail could not be prepared.</source>
        <translation>De e-mail kon niet worden voorbereid.</translation>
    </message>
    <message id="supportEmailInvalidUrl">
        <source>The mail could not be prepared.</source>
        <translation>De e-mail kon niet worden voorbereid.</translation>
    </message>
    <message id="supportEmailCannotOpen">
        <source>No mail program could open the message.</source>
        <translation>Geen mailprogramma kon het bericht openen.</translation>
    </message>
    <message id="emailSupportRequest">
        <source>Support request</source>
        <translation>Supportverzoek</translation>
    </message>
    <message id="emailIssueType">
        <source>Issue type</source>
        <translation>Soort probleem</translation>
    </message>
    <message id="emailIssueDescription">
        <source>Description</source>
        <translation>Beschrijving</translation>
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
        <translation>Aflevering</translation>
    </message>
    <message id="emailUserInfo">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="emailUserId">
        <source>User ID</source>
        <translation>Gebruikers-ID</translation>
    </message>
    <message id="emailUsername">
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message id="emailEmail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="emailUserNotLoggedIn">
        <source>Not signed in</source>
        <translation>Niet ingelogd</translation>
    </message>
    <message id="emailNetworkInfo">
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message id="emailNetworkType">
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message id="emailCarrier">
        <source>Carrier</source>
        <translation>Provider</translation>
    </message>
    <message id="emailPublicIP">
        <source>Public IP</source>
        <translation>Openbaar IP</translation>
    </message>
    <message id="emailUnableToFetch">
        <source>Unavailable</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message id="emailMobile">
        <source>Mobile data</source>
        <translation>Mobiele data</translation>
    </message>
    <message id="emailWifi">
        <source>Wi-Fi or wired</source>
        <translation>Wifi of kabel</translation>
    </message>
    <message id="emailNone">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="emailDeviceInfo">
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message id="emailDeviceModel">
        <source>Architecture</source>
        <translation>Architectuur</translation>
    </message>
    <message id="emailSystemVersion">
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message id="emailDeviceName">
        <source>Device name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message id="emailDeviceId">
        <source>Device ID</source>
        <translation>Apparaat-ID</translation>
    </message>
    <message id="emailLanguage">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="emailTimezone">
        <source>Time zone</source>
        <translation>Tijdzone</translation>
    </message>
    <message id="emailCacheSize">
        <source>Cache size</source>
        <translation>Cachegrootte</translation>
    </message>
</context>
</TS>
