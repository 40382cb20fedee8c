<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>account</name>
    <message id="authLogin">
        <source>Sign In</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message id="authRegister">
        <source>Sign Up</source>
        <translation>Registar</translation>
    </message>
    <message id="authResetPassword">
        <source>Reset Password</source>
        <translation>Repor palavra-passe</translation>
    </message>
    <message id="authNoAccount">
        <source>No account yet?</source>
        <translation>Ainda não tem conta?</translation>
    </message>
    <message id="authHasAccount">
        <source>Already have an account?</source>
        <translation>Já tem conta?</translation>
    </message>
    <message id="authBackToLogin">
        <source>Back to sign in</source>
        <translation>Voltar ao início de sessão</translation>
    </message>
    <message id="authEmail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="authPassword">
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message id="authConfirmPassword">
        <source>Confirm password</source>
        <translation>Confirmar palavra-passe</translation>
    </message>
    <message id="authVerificationCode">
        <source>Verification code</source>
        <translation>Código de verificação</translation>
    </message>
    <message id="authNewPassword">
        <source>New password</source>
        <translation>Nova palavra-passe</translation>
    </message>
    <message id="authConfirmNewPassword">
        <source>Confirm new password</source>
        <translation>Confirmar nova palavra-passe</translation>
    </message>
    <message id="authSendCode">
        <source>Send code</source>
        <translation>Enviar código</translation>
    </message>
    <message id="authForgotPassword">
        <source>Forgot password?</source>
        <translation>Esqueceu-se da palavra-passe?</translation>
    </message>
    <message id="authAppleLogin">
        <source>Sign in with Apple</source>
        <translation>Iniciar sessão com a Apple</translation>
    </message>
    <message id="authPasswordResetSuccess">
        <source>Your password has been reset. Sign in with the new one.</source>
        <translation>A palavra-passe foi reposta. Inicie sessão com a nova.</translation>
    </message>
    <message id="authLoginFailed">
        <source>Sign-in failed</source>
        <translation>Falha ao iniciar sessão</translation>
    </message>
    <message id="authLoginRegister">
        <source>Sign In / Sign Up</source>
        <translation>Entrar / Registar</translation>
    </message>
    <message id="authLogout">
        <source>Sign Out</source>
        <translation>Terminar sessão</translation>
    </message>
    <message id="authLogoutConfirm">
        <source>Do you want to sign out?</source>
        <translation>Quer terminar sessão?</translation>
    </message>
    <message id="authSendCodeFailed">
        <source>Could not send the code</source>
        <translation>Não foi possível enviar o código</translation>
    </message>
    <message id="platformSignInNotAvailable">
        <source>Platform sign-in is not available on this device.</source>
        <translation>O início de sessão da plataforma não está disponível neste dispositivo.</translation>
    </message>
    <message id="validationAllFieldsRequired">
        <source>Please fill in every field.</source>
        <translation>Preencha todos os campos.</translation>
    </message>
    <message id="validationEmailFormat">
        <source>Please enter a valid e-mail address.</source>
        <translation>Introduza um endereço de e-mail válido.</translation>
    </message>
    <message id="validationEmailEmpty">
        <source>Please enter your e-mail address.</source>
        <translation>Introduza o seu endereço de e-mail.</translation>
    </message>
    <message id="validationPasswordLength">
        <source>The password must have at least 8 characters.</source>
        <translation>A palavra-passe deve ter pelo menos 8 caracteres.</translation>
    </message>
    <message id="validationPasswordComplexity">
        <source>The password needs at least three of: upper-case letters, lower-case letters, digits and special characters.</source>
        <translation>A palavra-passe precisa de pelo menos três de: maiúsculas, minúsculas, algarismos e caracteres especiais.</translation>
    </message>
    <message id="validationPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>As palavras-passe não coincidem.</translation>
    </message>
    <message id="validationCodeEmpty">
        <source>Please enter the verification code.</source>
        <translation>Introduza o código de verificação.</translation>
    </message>
    <message id="validationPasswordEmpty">
        <source>Please enter a password.</source>
        <translation>Introduza uma palavra-passe.</translation>
    </message>
    <message id="profileTitle">
        <source>Me</source>
        <translation>Eu</translation>
    </message>
    <message id="profileWelcome">
        <source>Welcome to Corvale</source>
        <translation>Bem-vindo ao Corvale</translation>
    </message>
    <message id="profileUserId">
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message id="profileFavorites">
        <source>My Favourites</source>
        <translation>Os meus favoritos</translation>
    </message>
    <message id="profileHistory">
        <source>Watch History</source>
        <translation>Histórico</translation>
    </message>
    <message id="profileDownloads">
        <source>Downloads</source>
        <translation>Transferências</translation>
    </message>
    <message id="profileRateApp">
        <source>Rate Us</source>
        <translation>Avalie-nos</translation>
    </message>
    <message id="profileShareApp">
        <source>Share the App</source>
        <translation>Partilhar a app</translation>
    </message>
    <message id="profileShareAppMessage">
        <source>Watch short dramas with %1: %2</source>
        <translation>Veja séries curtas com o %1: %2</translation>
    </message>
    <message id="profileShareCopy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="profileShareCopied">
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message id="profileContactSupport">
        <source>Contact Support</source>
        <translation>Contactar o apoio</translation>
    </message>
    <message id="profileSettings">
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message id="accountSettings">
        <source>Account Settings</source>
        <translation>Definições da conta</translation>
    </message>
</context>
</TS>
