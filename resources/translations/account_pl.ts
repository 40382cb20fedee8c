<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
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
        <source>My Favorites</source>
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
    <message id="profileRateNoStore">
        <source>The store page is not available.</source>
        <translation>Strona sklepu jest niedostępna.</translation>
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
        <translation>Połączono</translation>
    </message>
    <message id="accountBind">
        <source>Bind</source>
        <translation>Połącz</translation>
    </message>
    <message id="accountChangePassword">
        <source>Change Password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message id="accountDeleteAccount">
        <source>Delete Account</source>
        <translation>Usuń konto</translation>
    </message>
    <message id="accountDeleteAccountDesc">
        <source>Your account, its sign-ins and its synced favorites and history are deleted from our servers. This cannot be undone.</source>
        <translation>Twoje konto, jego metody logowania oraz zsynchronizowane ulubione i historia zostaną usunięte z naszych serwerów. Tej operacji nie można cofnąć.</translation>
    </message>
    <message id="accountDeleteAccountSuccess">
        <source>Your account has been deleted.</source>
        <translation>Konto zostało usunięte.</translation>
    </message>
    <message id="accountDeleteAccountFailed">
        <source>The account could not be deleted</source>
        <translation>Nie udało się usunąć konta</translation>
    </message>
    <message id="accountBindRequireSocial">
        <source>An e-mail can be bound only to an account that signs in with Apple.</source>
        <translation>E-mail można połączyć tylko z kontem logującym się przez Apple.</translation>
    </message>
    <message id="accountEmailAlreadyBound">
        <source>An e-mail address is already bound to this account.</source>
        <translation>To konto ma już połączony adres e-mail.</translation>
    </message>
    <message id="accountAppleBindingInvalidResponse">
        <source>The sign-in did not return a usable identity.</source>
        <translation>Logowanie nie zwróciło prawidłowej tożsamości.</translation>
    </message>
    <message id="accountBindSuccess">
        <source>Bound successfully.</source>
        <translation>Połączono pomyślnie.</translation>
    </message>
    <message id="accountBindFailed">
        <source>Binding failed</source>
        <translation>Nie udało się połączyć</translation>
    </message>
    <message id="accountChangePasswordNoEmail">
        <source>This account has no e-mail sign-in.</source>
        <translation>To konto nie ma logowania przez e-mail.</translation>
    </message>
    <message id="accountChangePasswordSuccess">
        <source>Your password has been changed.</source>
        <translation>Hasło zostało zmienione.</translation>
    </message>
    <message id="accountChangePasswordFailed">
        <source>The password could not be changed</source>
        <translation>Nie udało się zmienić hasła</translation>
    </message>
    <message id="settingsSyncData">
        <source>Sync across devices</source>
        <translation>Synchronizuj między urządzeniami</translation>
    </message>
    <message id="settingsSyncDataDescription">
        <source>Keep favorites and watch history the same on every device you sign in on.</source>
        <translation>Ulubione i historia oglądania będą takie same na każdym urządzeniu, na którym się zalogujesz.</translation>
    </message>
    <message id="commonSuccess">
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message id="commonLoading">
        <source>Loading…</source>
        <translation>Wczytywanie…</translation>
    </message>
    <message id="commonUnknown">
        <source>Unknown</source>
        <translation>Nieznane</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
    <message id="languageChangeMessage">
        <source>The new language takes effect the next time you open the app.</source>
        <translation>Nowy język zacznie obowiązywać po ponownym otwarciu aplikacji.</translation>
    </message>
    <message id="backgroundPlaybackTitle">
        <source>Background playback</source>
        <translation>Odtwarzanie w tle</translation>
    </message>
    <message id="backgroundPlaybackDescription">
        <source>Keep playing in a small window when you switch away.</source>
        <translation>Odtwarzanie trwa w małym oknie po przełączeniu.</translation>
    </message>
    <message id="wifiOnlyDownloadTitle">
        <source>Download on Wi-Fi only</source>
        <translation>Tylko przez Wi-Fi</translation>
    </message>
    <message id="wifiOnlyDownloadDescription">
        <source>Downloads wait while there is no Wi-Fi.</source>
        <translation>Pobieranie czeka, dopóki nie ma Wi-Fi.</translation>
    </message>
    <message id="defaultResolutionTitle">
        <source>Default resolution</source>
        <translation>Domyślna rozdzielczość</translation>
    </message>
    <message id="defaultResolutionDescription">
        <source>The quality episodes start in.</source>
        <translation>Jakość, w jakiej startują odcinki.</translation>
    </message>
    <message id="settingsShowRecommendTab">
        <source>Show the For You tab</source>
        <translation>Pokaż kartę Dla ciebie</translation>
    </message>
    <message id="settingsShowRecommendTabDescription">
        <source>A feed of shows picked for you.</source>
        <translation>Kanał seriali wybranych dla Ciebie.</translation>
    </message>
    <message id="privacyOptions">
        <source>Privacy options</source>
        <translation>Opcje prywatności</translation>
    </message>
    <message id="profilePrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message id="profileTermsOfService">
        <source>Terms of Service</source>
        <translation>Warunki korzystania</translation>
    </message>
    <message id="profileClearCache">
        <source>Clear cache</source>
        <translation>Wyczyść pamięć podręczną</translation>
    </message>
    <message id="profileClearCacheTitle">
        <source>Clear cache?</source>
        <translation>Wyczyścić pamięć podręczną?</translation>
    </message>
    <message id="profileClearCacheMessage">
        <source>Cached pages, pictures, translations, your search history and your watch history are removed; with sync on, the watch history goes from your other devices too. Downloads stay.</source>
        <translation>Zostaną usunięte strony, obrazy i tłumaczenia z pamięci podręcznej, historia wyszukiwania oraz historia oglądania; przy włączonej synchronizacji historia oglądania zniknie też z innych Twoich urządzeń. Pobrane pliki zostaną.</translation>
    </message>
    <message id="profileClearCacheSuccess">
        <source>The cache has been cleared.</source>
        <translation>Pamięć podręczna została wyczyszczona.</translation>
    </message>
    <message id="supportTitle">
        <source>Contact Support</source>
        <translation>Kontakt z pomocą</translation>
    </message>
    <message id="supportSendEmail">
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message id="supportIssueType">
        <source>What is it about?</source>
        <translation>Czego dotyczy?</translation>
    </message>
    <message id="supportIssueDescription">
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message id="supportIssueDescriptionPlaceholder">
        <source>Tell us what happened…</source>
        <translation>Opisz, co się stało…</translation>
    </message>
    <message id="supportIssueBug">
        <source>Bug</source>
        <translation>Błąd</translation>
    </message>
    <message id="supportIssueFeature">
        <source>Suggestion</source>
        <translation>Sugestia</translation>
    </message>
    <message id="supportIssueAccount">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="supportIssueVideo">
        <source>Playback</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message id="supportIssueOther">
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message id="supportIssueTypeRequired">
        <source>Please choose what it is about.</source>
        <translation>Wybierz, czego dotyczy zgłoszenie.</translation>
    </message>
    <message id="supportIssueDescriptionRequired">
        <source>Please describe the problem.</source>
        <translation>Opisz problem.</translation>
    </message>
    <message id="supportSystemError">
        <source>Support mail is not available right now.</source>
        <translation>Poczta pomocy jest teraz niedostępna.</translation>
    </message>
    <message id="supportEmailUrlEncodeFailed">
        <source>The mail could not be prepared.</source>
        <translation>Nie udało się przygotować wiadomości.</translation>
    </message>
    <message id="supportEmailInvalidUrl">
        <source>The mail could not be prepared.</source>
        <translation>Nie udało się przygotować wiadomości.</translation>
    </message>
    <message id="supportEmailCannotOpen">
        <source>No mail program could open the message.</source>
        <translation>Żaden program pocztowy nie otworzył wiadomości.</translation>
    </message>
    <message id="emailSupportRequest">
        <source>Support request</source>
        <translation>Zgłoszenie do pomocy</translation>
    </message>
    <message id="emailIssueType">
        <source>Issue type</source>
        <translation>Rodzaj problemu</translation>
    </message>
    <message id="emailIssueDescription">
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message id="emailVideoInfo">
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message id="emailVideoTitle">
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message id="emailEpisodeNumber">
        <source>Episode</source>
        <translation>Odcinek</translation>
    </message>
    <message id="emailUserInfo">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="emailUserId">
        <source>User ID</source>
        <translation>ID użytkownika</translation>
    </message>
    <message id="emailUsername">
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message id="emailEmail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="emailUserNotLoggedIn">
        <source>Not signed in</source>
        <translation>Niezalogowany</translation>
    </message>
    <message id="emailNetworkInfo">
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message id="emailNetworkType">
        <source>Connection</source>
        <translation>Połączenie</translation>
    </message>
    <message id="emailCarrier">
        <source>Carrier</source>
        <translation>Operator</translation>
    </message>
    <message id="emailPublicIP">
        <source>Public IP</source>
        <translation>Publiczny IP</translation>
    </message>
    <message id="emailUnableToFetch">
        <source>Unavailable</source>
        <translation>Niedostępne</translation>
    </message>
    <message id="emailMobile">
        <source>Mobile data</source>
        <translation>Dane komórkowe</translation>
    </message>
    <message id="emailWifi">
        <source>Wi-Fi or wired</source>
        <translation>Wi-Fi lub kabel</translation>
    </message>
    <message id="emailNone">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="emailDeviceInfo">
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message id="emailDeviceModel">
        <source>Architecture</source>
        <translation>Architektura</translation>
    </message>
    <message id="emailSystemVersion">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="emailDeviceName">
        <source>Device name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message id="emailDeviceId">
        <source>Device ID</source>
        <translation>ID urządzenia</translation>
    </message>
    <message id="emailLanguage">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="emailTimezone">
        <source>Time zone</source>
        <translation>Strefa czasowa</translation>
    </message>
    <message id="emailCacheSize">
        <source>Cache size</source>
        <translation>Rozmiar pamięci podręcznej</translation>
    </message>
</context>
</TS>
