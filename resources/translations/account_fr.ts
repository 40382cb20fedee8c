<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>account</name>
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
        <source>My Favourites</source>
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
</context>
</TS>
