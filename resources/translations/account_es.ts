<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>account</name>
    <message id="authLogin">
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="authRegister">
        <source>Sign Up</source>
        <translation>Registrarse</translation>
    </message>
    <message id="authResetPassword">
        <source>Reset Password</source>
        <translation>Restablecer contraseña</translation>
    </message>
    <message id="authNoAccount">
        <source>No account yet?</source>
        <translation>¿Aún no tienes cuenta?</translation>
    </message>
    <message id="authHasAccount">
        <source>Already have an account?</source>
        <translation>¿Ya tienes cuenta?</translation>
    </message>
    <message id="authBackToLogin">
        <source>Back to sign in</source>
        <translation>Volver a iniciar sesión</translation>
    </message>
    <message id="authEmail">
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message id="authPassword">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="authConfirmPassword">
        <source>Confirm password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message id="authVerificationCode">
        <source>Verification code</source>
        <translation>Código de verificación</translation>
    </message>
    <message id="authNewPassword">
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message id="authConfirmNewPassword">
        <source>Confirm new password</source>
        <translation>Confirmar nueva contraseña</translation>
    </message>
    <message id="authSendCode">
        <source>Send code</source>
        <translation>Enviar código</translation>
    </message>
    <message id="authForgotPassword">
        <source>Forgot password?</source>
        <translation>¿Has olvidado la contraseña?</translation>
    </message>
    <message id="authAppleLogin">
        <source>Sign in with Apple</source>
        <translation>Iniciar sesión con Apple</translation>
    </message>
    <message id="authPasswordResetSuccess">
        <source>Your password has been reset. Sign in with the new one.</source>
        <translation>Tu contraseña se ha restablecido. Inicia sesión con la nueva.</translation>
    </message>
    <message id="authLoginFailed">
        <source>Sign-in failed</source>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message id="authLoginRegister">
        <source>Sign In / Sign Up</source>
        <translation>Iniciar sesión / Registrarse</translation>
    </message>
    <message id="authLogout">
        <source>Sign Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message id="authLogoutConfirm">
        <source>Do you want to sign out?</source>
        <translation>¿Quieres cerrar sesión?</translation>
    </message>
    <message id="authSendCodeFailed">
        <source>Could not send the code</source>
        <translation>No se pudo enviar el código</translation>
    </message>
    <message id="platformSignInNotAvailable">
        <source>Platform sign-in is not available on this device.</source>
        <translation>El inicio de sesión de la plataforma no está disponible en este dispositivo.</translation>
    </message>
    <message id="validationAllFieldsRequired">
        <source>Please fill in every field.</source>
        <translation>Rellena todos los campos.</translation>
    </message>
    <message id="validationEmailFormat">
        <source>Please enter a valid e-mail address.</source>
        <translation>Introduce un correo electrónico válido.</translation>
    </message>
    <message id="validationEmailEmpty">
        <source>Please enter your e-mail address.</source>
        <translation>Introduce tu correo electrónico.</translation>
    </message>
    <message id="validationPasswordLength">
        <source>The password must have at least 8 characters.</source>
        <translation>La contraseña debe tener al menos 8 caracteres.</translation>
    </message>
    <message id="validationPasswordComplexity">
        <source>The password needs at least three of: upper-case letters, lower-case letters, digits and special characters.</source>
        <translation>La contraseña necesita al menos tres de estos: mayúsculas, minúsculas, números y caracteres especiales.</translation>
    </message>
    <message id="validationPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>Las contraseñas no coinciden.</translation>
    </message>
    <message id="validationCodeEmpty">
        <source>Please enter the verification code.</source>
        <translation>Introduce el código de verificación.</translation>
    </message>
    <message id="validationPasswordEmpty">
        <source>Please enter a password.</source>
        <translation>Introduce una contraseña.</translation>
    </message>
    <message id="profileTitle">
        <source>Me</source>
        <translation>Yo</translation>
    </message>
    <message id="profileWelcome">
        <source>Welcome to Corvale</source>
        <translation>¡Bienvenido!</translation>
    </message>
    <message id="profileUserId">
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message id="profileFavorites">
        <source>My Favourites</source>
        <translation>Mis favoritos</translation>
    </message>
    <message id="profileHistory">
        <source>Watch History</source>
        <translation>Historial</translation>
    </message>
    <message id="profileDownloads">
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message id="profileRateApp">
        <source>Rate Us</source>
        <translation>Valóranos</translation>
    </message>
    <message id="profileShareApp">
        <source>Share the App</source>
        <translation>Compartir la app</translation>
    </message>
    <message id="profileShareAppMessage">
        <source>Watch short dramas with %1: %2</source>
        <translation>Mira series cortas con %1: %2</translation>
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
        <translation>Contactar con soporte</translation>
    </message>
    <message id="profileSettings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="accountSettings">
        <source>Account Settings</source>
        <translation>Ajustes de la cuenta</translation>
    </message>
</context>
</TS>
