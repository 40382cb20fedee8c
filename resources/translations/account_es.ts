<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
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
        <source>My Favorites</source>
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
    <message id="profileRateNoStore">
        <source>The store page is not available.</source>
        <translation>La página de la tienda no está disponible.</translation>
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
    <message id="accountEmailBinding">
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message id="accountAppleBinding">
        <source>Apple ID</source>
        <translation>ID de Apple</translation>
    </message>
    <message id="accountBound">
        <source>Bound</source>
        <translation>Vinculado</translation>
    </message>
    <message id="accountBind">
        <source>Bind</source>
        <translation>Vincular</translation>
    </message>
    <message id="accountChangePassword">
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message id="accountDeleteAccount">
        <source>Delete Account</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message id="accountDeleteAccountDesc">
        <source>Your account, its sign-ins and its synced favorites and history are deleted from our servers. This cannot be undone.</source>
        <translation>Se borrarán de nuestros servidores tu cuenta, sus inicios de sesión y tus favoritos e historial sincronizados. No se puede deshacer.</translation>
    </message>
    <message id="accountDeleteAccountSuccess">
        <source>Your account has been deleted.</source>
        <translation>Tu cuenta se ha eliminado.</translation>
    </message>
    <message id="accountDeleteAccountFailed">
        <source>The account could not be deleted</source>
        <translation>No se pudo eliminar la cuenta</translation>
    </message>
    <message id="accountBindRequireSocial">
        <source>An e-mail can be bound only to an account that signs in with Apple.</source>
        <translation>Solo se puede vincular un correo a una cuenta que inicia sesión con Apple.</translation>
    </message>
    <message id="accountEmailAlreadyBound">
        <source>An e-mail address is already bound to this account.</source>
        <translation>Esta cuenta ya tiene un correo vinculado.</translation>
    </message>
    <message id="accountAppleBindingInvalidResponse">
        <source>The sign-in did not return a usable identity.</source>
        <translation>El inicio de sesión no devolvió una identidad válida.</translation>
    </message>
    <message id="accountBindSuccess">
        <source>Bound successfully.</source>
        <translation>Vinculado correctamente.</translation>
    </message>
    <message id="accountBindFailed">
        <source>Binding failed</source>
        <translation>Error al vincular</translation>
    </message>
    <message id="accountChangePasswordNoEmail">
        <source>This account has no e-mail sign-in.</source>
        <translation>Esta cuenta no inicia sesión con correo.</translation>
    </message>
    <message id="accountChangePasswordSuccess">
        <source>Your password has been changed.</source>
        <translation>Tu contraseña se ha cambiado.</translation>
    </message>
    <message id="accountChangePasswordFailed">
        <source>The password could not be changed</source>
        <translation>No se pudo cambiar la contraseña</translation>
    </message>
    <message id="settingsSyncData">
        <source>Sync across devices</source>
        <translation>Sincronizar entre dispositivos</translation>
    </message>
    <message id="settingsSyncDataDescription">
        <source>Keep favorites and watch history the same on every device you sign in on.</source>
        <translation>Mantén iguales tus favoritos y tu historial en cada dispositivo donde inicies sesión.</translation>
    </message>
    <message id="commonSuccess">
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message id="commonLoading">
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message id="commonUnknown">
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message id="languageChangeMessage">
        <source>The new language takes effect the next time you open the app.</source>
        <translation>El nuevo idioma se aplicará la próxima vez que abras la app.</translation>
    </message>
    <message id="backgroundPlaybackTitle">
        <source>Background playback</source>
        <translation>Segundo plano</translation>
    </message>
    <message id="backgroundPlaybackDescription">
        <source>Keep playing in a small window when you switch away.</source>
        <translation>Sigue reproduciendo en una ventana pequeña al cambiar de app.</translation>
    </message>
    <message id="wifiOnlyDownloadTitle">
        <source>Download on Wi-Fi only</source>
        <translation>Solo con Wi-Fi</translation>
    </message>
    <message id="wifiOnlyDownloadDescription">
        <source>Downloads wait while there is no Wi-Fi.</source>
        <translation>Las descargas esperan mientras no haya Wi-Fi.</translation>
    </message>
    <message id="defaultResolutionTitle">
        <source>Default resolution</source>
        <translation>Calidad inicial</translation>
    </message>
    <message id="defaultResolutionDescription">
        <source>The quality episodes start in.</source>
        <translation>La calidad con la que empiezan los episodios.</translation>
    </message>
    <message id="settingsShowRecommendTab">
        <source>Show the For You tab</source>
        <translation>Pestaña Para ti</translation>
    </message>
    <message id="settingsShowRecommendTabDescription">
        <source>A feed of shows picked for you.</source>
        <translation>Una selección de series elegidas para ti.</translation>
    </message>
    <message id="privacyOptions">
        <source>Privacy options</source>
        <translation>Opciones de privacidad</translation>
    </message>
    <message id="profilePrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message id="profileTermsOfService">
        <source>Terms of Service</source>
        <translation>Términos del servicio</translation>
    </message>
    <message id="profileClearCache">
        <source>Clear cache</source>
        <translation>Borrar caché</translation>
    </message>
    <message id="profileClearCacheTitle">
        <source>Clear cache?</source>
        <translation>¿Borrar la caché?</translation>
    </message>
    <message id="profileClearCacheMessage">
        <source>Cached pages, pictures, translations, your search history and your watch history are removed; with sync on, the watch history goes from your other devices too. Downloads stay.</source>
        <translation>Se borrarán las páginas, imágenes y traducciones en caché, tu historial de búsqueda y tu historial de reproducción; con la sincronización activada, el historial también desaparece de tus otros dispositivos. Las descargas se conservan.</translation>
    </message>
    <message id="profileClearCacheSuccess">
        <source>The cache has been cleared.</source>
        <translation>Se ha borrado la caché.</translation>
    </message>
    <message id="supportTitle">
        <source>Contact Support</source>
        <translation>Contactar con soporte</translation>
    </message>
    <message id="supportSendEmail">
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message id="supportIssueType">
        <source>What is it about?</source>
        <translation>¿De qué se trata?</translation>
    </message>
    <message id="supportIssueDescription">
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message id="supportIssueDescriptionPlaceholder">
        <source>Tell us what happened…</source>
        <translation>Cuéntanos qué ha pasado…</translation>
    </message>
    <message id="supportIssueBug">
        <source>Bug</source>
        <translation>Error</translation>
    </message>
    <message id="supportIssueFeature">
        <source>Suggestion</source>
        <translation>Sugerencia</translation>
    </message>
    <message id="supportIssueAccount">
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message id="supportIssueVideo">
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message id="supportIssueOther">
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message id="supportIssueTypeRequired">
        <source>Please choose what it is about.</source>
        <translation>Elige de qué se trata.</translation>
    </message>
    <message id="supportIssueDescriptionRequired">
        <source>Please describe the problem.</source>
        <translation>Describe el problema.</translation>
    </message>
    <message id="supportSystemError">
        <source>Support mail is not available right now.</source>
        <translation>El correo de soporte no está disponible ahora.</translation>
    </message>
    <message id="supportEmailUrlEncodeFailed">
        <source>The mail could not be prepared.</source>
        <translation>No se pudo preparar el correo.</translation>
    </message>
    <message id="supportEmailInvalidUrl">
        <source>The mail could not be prepared.</source>
        <translation>No se pudo preparar el correo.</translation>
    </message>
    <message id="supportEmailCannotOpen">
        <source>No mail program could open the message.</source>
        <translation>Ninguna app de correo pudo abrir el mensaje.</translation>
    </message>
    <message id="emailSupportRequest">
        <source>Support request</source>
        <translation>Solicitud de soporte</translation>
    </message>
    <message id="emailIssueType">
        <source>Issue type</source>
        <translation>Tipo de problema</translation>
    </message>
    <message id="emailIssueDescription">
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message id="emailVideoInfo">
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message id="emailVideoTitle">
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message id="emailEpisodeNumber">
        <source>Episode</source>
        <translation>Episodio</translation>
    </message>
    <message id="emailUserInfo">
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message id="emailUserId">
        <source>User ID</source>
        <translation>ID de usuario</translation>
    </message>
    <message id="emailUsername">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="emailEmail">
        <source>E-mail</source>
        <translation>Correo</translation>
    </message>
    <message id="emailUserNotLoggedIn">
        <source>Not signed in</source>
        <translation>Sin iniciar sesión</translation>
    </message>
    <message id="emailNetworkInfo">
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message id="emailNetworkType">
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message id="emailCarrier">
        <source>Carrier</source>
        <translation>Operador</translation>
    </message>
    <message id="emailPublicIP">
        <source>Public IP</source>
        <translation>IP pública</translation>
    </message>
    <message id="emailUnableToFetch">
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message id="emailMobile">
        <source>Mobile data</source>
        <translation>Datos móviles</translation>
    </message>
    <message id="emailWifi">
        <source>Wi-Fi or wired</source>
        <translation>Wi-Fi o cable</translation>
    </message>
    <message id="emailNone">
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message id="emailDeviceInfo">
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message id="emailDeviceModel">
        <source>Architecture</source>
        <translation>Arquitectura</translation>
    </message>
    <message id="emailSystemVersion">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="emailDeviceName">
        <source>Device name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message id="emailDeviceId">
        <source>Device ID</source>
        <translation>ID del dispositivo</translation>
    </message>
    <message id="emailLanguage">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="emailTimezone">
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message id="emailCacheSize">
        <source>Cache size</source>
        <translation>Tamaño de la caché</translation>
    </message>
</context>
</TS>
