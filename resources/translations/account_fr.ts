<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="authLogin">
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message id="authRegister">
        <source>Sign Up</source>
        <translation>S’inscrire</translation>
    </message>
    <message id="authResetPassword">
        <source>Reset Password</source>
        <translation>Réinitialiser le mot de passe</translation>
    </message>
    <message id="authNoAccount">
        <source>No account yet?</source>
        <translation>Pas encore de compte ?</translation>
    </message>
    <message id="authHasAccount">
        <source>Already have an account?</source>
        <translation>Déjà un compte ?</translation>
    </message>
    <message id="authBackToLogin">
        <source>Back to sign in</source>
        <translation>Retour à la connexion</translation>
    </message>
    <message id="authEmail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="authPassword">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="authConfirmPassword">
        <source>Confirm password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message id="authVerificationCode">
        <source>Verification code</source>
        <translation>Code de vérification</translation>
    </message>
    <message id="authNewPassword">
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message id="authConfirmNewPassword">
        <source>Confirm new password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message id="authSendCode">
        <source>Send code</source>
        <translation>Envoyer le code</translation>
    </message>
    <message id="authForgotPassword">
        <source>Forgot password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message id="authAppleLogin">
        <source>Sign in with Apple</source>
        <translation>Se connecter avec Apple</translation>
    </message>
    <message id="authPasswordResetSuccess">
        <source>Your password has been reset. Sign in with the new one.</source>
        <translation>Votre mot de passe a été réinitialisé. Connectez-vous avec le nouveau.</translation>
    </message>
    <message id="authLoginFailed">
        <source>Sign-in failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message id="authLoginRegister">
        <source>Sign In / Sign Up</source>
        <translation>Connexion / Inscription</translation>
    </message>
    <message id="authLogout">
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="authLogoutConfirm">
        <source>Do you want to sign out?</source>
        <translation>Voulez-vous vous déconnecter ?</translation>
    </message>
    <message id="authSendCodeFailed">
        <source>Could not send the code</source>
        <translation>Impossible d’envoyer le code</translation>
    </message>
    <message id="platformSignInNotAvailable">
        <source>Platform sign-in is not available on this device.</source>
        <translation>La connexion via la plateforme n’est pas disponible sur cet appareil.</translation>
    </message>
    <message id="validationAllFieldsRequired">
        <source>Please fill in every field.</source>
        <translation>Veuillez remplir tous les champs.</translation>
    </message>
    <message id="validationEmailFormat">
        <source>Please enter a valid e-mail address.</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message id="validationEmailEmpty">
        <source>Please enter your e-mail address.</source>
        <translation>Veuillez saisir votre adresse e-mail.</translation>
    </message>
    <message id="validationPasswordLength">
        <source>The password must have at least 8 characters.</source>
        <translation>Le mot de passe doit comporter au moins 8 caractères.</translation>
    </message>
    <message id="validationPasswordComplexity">
        <source>The password needs at least three of: upper-case letters, lower-case letters, digits and special characters.</source>
        <translation>Le mot de passe doit contenir au moins trois de ces éléments : majuscules, minuscules, chiffres et caractères spéciaux.</translation>
    </message>
    <message id="validationPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message id="validationCodeEmpty">
        <source>Please enter the verification code.</source>
        <translation>Veuillez saisir le code de vérification.</translation>
    </message>
    <message id="validationPasswordEmpty">
        <source>Please enter a password.</source>
        <translation>Veuillez saisir un mot de passe.</translation>
    </message>
    <message id="profileTitle">
        <source>Me</source>
        <translation>Moi</translation>
    </message>
    <message id="profileWelcome">
        <source>Welcome to Corvale</source>
        <translation>Bienvenue sur Corvale</translation>
    </message>
    <message id="profileUserId">
        <source>ID: %1</source>
        <translation>ID : %1</translation>
    </message>
    <message id="profileFavorites">
        <source>My Favorites</source>
        <translation>Mes favoris</translation>
    </message>
    <message id="profileHistory">
        <source>Watch History</source>
        <translation>Historique</translation>
    </message>
    <message id="profileDownloads">
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message id="profileRateApp">
        <source>Rate Us</source>
        <translation>Notez-nous</translation>
    </message>
    <message id="profileShareApp">
        <source>Share the App</source>
        <translation>Partager l’app</translation>
    </message>
    <message id="profileShareAppMessage">
        <source>Watch short dramas with %1: %2</source>
        <translation>Regardez des séries courtes avec %1 : %2</translation>
    </message>
    <message id="profileShareCopy">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="profileShareCopied">
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message id="profileRateNoStore">
        <source>The store page is not available.</source>
        <translation>La page de la boutique n’est pas disponible.</translation>
    </message>
    <message id="profileContactSupport">
        <source>Contact Support</source>
        <translation>Contacter l’assistance</translation>
    </message>
    <message id="profileSettings">
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message id="accountSettings">
        <source>Account Settings</source>
        <translation>Réglages du compte</translation>
    </message>
    <message id="accountEmailBinding">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="accountAppleBinding">
        <source>Apple ID</source>
        <translation>Identifiant Apple</translation>
    </message>
    <message id="accountBound">
        <source>Bound</source>
        <translation>Associé</translation>
    </message>
    <message id="accountBind">
        <source>Bind</source>
        <translation>Associer</translation>
    </message>
    <message id="accountChangePassword">
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message id="accountDeleteAccount">
        <source>Delete Account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message id="accountDeleteAccountDesc">
        <source>Your account, its sign-ins and its synced favorites and history are deleted from our servers. This cannot be undone.</source>
        <translation>Votre compte, ses connexions, vos favoris et votre historique synchronisés seront supprimés de nos serveurs. Cette action est irréversible.</translation>
    </message>
    <message id="accountDeleteAccountSuccess">
        <source>Your account has been deleted.</source>
        <translation>Votre compte a été supprimé.</translation>
    </message>
    <message id="accountDeleteAccountFailed">
        <source>The account could not be deleted</source>
        <translation>Impossible de supprimer le compte</translation>
    </message>
    <message id="accountBindRequireSocial">
        <source>An e-mail can be bound only to an account that signs in with Apple.</source>
        <translation>Un e-mail ne peut être associé qu'à un compte qui se connecte avec Apple.</translation>
    </message>
    <message id="accountEmailAlreadyBound">
        <source>An e-mail address is already bound to this account.</source>
        <translation>Un e-mail est déjà associé à ce compte.</translation>
    </message>
    <message id="accountAppleBindingInvalidResponse">
        <source>The sign-in did not return a usable identity.</source>
        <translation>La connexion n'a pas renvoyé d'identité exploitable.</translation>
    </message>
    <message id="accountBindSuccess">
        <source>Bound successfully.</source>
        <translation>Association réussie.</translation>
    </message>
    <message id="accountBindFailed">
        <source>Binding failed</source>
        <translation>Échec de l'association</translation>
    </message>
    <message id="accountChangePasswordNoEmail">
        <source>This account has no e-mail sign-in.</source>
        <translation>Ce compte n'a pas de connexion par e-mail.</translation>
    </message>
    <message id="accountChangePasswordSuccess">
        <source>Your password has been changed.</source>
        <translation>Votre mot de passe a été modifié.</translation>
    </message>
    <message id="accountChangePasswordFailed">
        <source>The password could not be changed</source>
        <translation>Impossible de modifier le mot de passe</translation>
    </message>
    <message id="settingsSyncData">
        <source>Sync across devices</source>
        <translation>Synchroniser entre appareils</translation>
    </message>
    <message id="settingsSyncDataDescription">
        <source>Keep favorites and watch history the same on every device you sign in on.</source>
        <translation>Gardez les mêmes favoris et historique sur chaque appareil où vous êtes connecté.</translation>
    </message>
    <message id="commonSuccess">
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message id="commonLoading">
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message id="commonUnknown">
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message id="languageChangeMessage">
        <source>The new language takes effect the next time you open the app.</source>
        <translation>La nouvelle langue s'appliquera à la prochaine ouverture de l'app.</translation>
    </message>
    <message id="backgroundPlaybackTitle">
        <source>Background playback</source>
        <translation>En arrière-plan</translation>
    </message>
    <message id="backgroundPlaybackDescription">
        <source>Keep playing in a small window when you switch away.</source>
        <translation>Continue la lecture dans une petite fenêtre quand vous changez d'app.</translation>
    </message>
    <message id="wifiOnlyDownloadTitle">
        <source>Download on Wi-Fi only</source>
        <translation>Wi-Fi uniquement</translation>
    </message>
    <message id="wifiOnlyDownloadDescription">
        <source>Downloads wait while there is no Wi-Fi.</source>
        <translation>Les téléchargements attendent tant qu'il n'y a pas de Wi-Fi.</translation>
    </message>
    <message id="defaultResolutionTitle">
        <source>Default resolution</source>
        <translation>Résolution par défaut</translation>
    </message>
    <message id="defaultResolutionDescription">
        <source>The quality episodes start in.</source>
        <translation>La qualité de départ des épisodes.</translation>
    </message>
    <message id="settingsShowRecommendTab">
        <source>Show the For You tab</source>
        <translation>Onglet Pour vous</translation>
    </message>
    <message id="settingsShowRecommendTabDescription">
        <source>A feed of shows picked for you.</source>
        <translation>Une sélection de séries choisies pour vous.</translation>
    </message>
    <message id="privacyOptions">
        <source>Privacy options</source>
        <translation>Options de confidentialité</translation>
    </message>
    <message id="profilePrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message id="profileTermsOfService">
        <source>Terms of Service</source>
        <translation>Conditions d'utilisation</translation>
    </message>
    <message id="profileClearCache">
        <source>Clear cache</source>
        <translation>Vider le cache</translation>
    </message>
    <message id="profileClearCacheTitle">
        <source>Clear cache?</source>
        <translation>Vider le cache ?</translation>
    </message>
    <message id="profileClearCacheMessage">
        <source>Cached pages, pictures, translations, your search history and your watch history are removed; with sync on, the watch history goes from your other devices too. Downloads stay.</source>
        <translation>Les pages, images et traductions en cache, votre historique de recherche et votre historique de visionnage seront supprimés ; si la synchronisation est activée, l’historique de visionnage disparaît aussi de vos autres appareils. Les téléchargements restent.</translation>
    </message>
    <message id="profileClearCacheSuccess">
        <source>The cache has been cleared.</source>
        <translation>Le cache a été vidé.</translation>
    </message>
    <message id="supportTitle">
        <source>Contact Support</source>
        <translation>Contacter l'assistance</translation>
    </message>
    <message id="supportSendEmail">
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message id="supportIssueType">
        <source>What is it about?</source>
        <translation>De quoi s'agit-il ?</translation>
    </message>
    <message id="supportIssueDescription">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="supportIssueDescriptionPlaceholder">
        <source>Tell us what happened…</source>
        <translation>Dites-nous ce qui s'est passé…</translation>
    </message>
    <message id="supportIssueBug">
        <source>Bug</source>
        <translation>Bug</translation>
    </message>
    <message id="supportIssueFeature">
        <source>Suggestion</source>
        <translation>Suggestion</translation>
    </message>
    <message id="supportIssueAccount">
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message id="supportIssueVideo">
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message id="supportIssueOther">
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message id="supportIssueTypeRequired">
        <source>Please choose what it is about.</source>
        <translation>Veuillez choisir de quoi il s'agit.</translation>
    </message>
    <message id="supportIssueDescriptionRequired">
        <source>Please describe the problem.</source>
        <translation>Veuillez décrire le problème.</translation>
    </message>
    <message id="supportSystemError">
        <source>Support mail is not available right now.</source>
        <translation>L'e-mail d'assistance n'est pas disponible pour le moment.</translation>
    </message>
    <message id="supportEmailUrlEncodeFailed">
        <source>The mail could not be prepared.</source>
        <translation>Impossible de préparer l'e-mail.</translation>
    </message>
    <message id="supportEmailInvalidUrl">
        <source>The mail could not be prepared.</source>
        <translation>Impossible de préparer l'e-mail.</translation>
    </message>
    <message id="supportEmailCannotOpen">
        <source>No mail program could open the message.</source>
        <translation>Aucune app de messagerie n'a pu ouvrir le message.</translation>
    </message>
    <message id="emailSupportRequest">
        <source>Support request</source>
        <translation>Demande d'assistance</translation>
    </message>
    <message id="emailIssueType">
        <source>Issue type</source>
        <translation>Type de problème</translation>
    </message>
    <message id="emailIssueDescription">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="emailVideoInfo">
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message id="emailVideoTitle">
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message id="emailEpisodeNumber">
        <source>Episode</source>
        <translation>Épisode</translation>
    </message>
    <message id="emailUserInfo">
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message id="emailUserId">
        <source>User ID</source>
        <translation>ID utilisateur</translation>
    </message>
    <message id="emailUsername">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="emailEmail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="emailUserNotLoggedIn">
        <source>Not signed in</source>
        <translation>Non connecté</translation>
    </message>
    <message id="emailNetworkInfo">
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message id="emailNetworkType">
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message id="emailCarrier">
        <source>Carrier</source>
        <translation>Opérateur</translation>
    </message>
    <message id="emailPublicIP">
        <source>Public IP</source>
        <translation>IP publique</translation>
    </message>
    <message id="emailUnableToFetch">
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message id="emailMobile">
        <source>Mobile data</source>
        <translation>Données mobiles</translation>
    </message>
    <message id="emailWifi">
        <source>Wi-Fi or wired</source>
        <translation>Wi-Fi ou filaire</translation>
    </message>
    <message id="emailNone">
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message id="emailDeviceInfo">
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message id="emailDeviceModel">
        <source>Architecture</source>
        <translation>Architecture</translation>
    </message>
    <message id="emailSystemVersion">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="emailDeviceName">
        <source>Device name</source>
        <translation>Nom de l'appareil</translation>
    </message>
    <message id="emailDeviceId">
        <source>Device ID</source>
        <translation>ID de l'appareil</translation>
    </message>
    <message id="emailLanguage">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="emailTimezone">
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message id="emailCacheSize">
        <source>Cache size</source>
        <translation>Taille du cache</translation>
    </message>
</context>
</TS>
