<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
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
        <source>My Favorites</source>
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
    <message id="profileRateNoStore">
        <source>The store page is not available.</source>
        <translation>A página da loja não está disponível.</translation>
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
        <translation>Associado</translation>
    </message>
    <message id="accountBind">
        <source>Bind</source>
        <translation>Associar</translation>
    </message>
    <message id="accountChangePassword">
        <source>Change Password</source>
        <translation>Alterar palavra-passe</translation>
    </message>
    <message id="accountDeleteAccount">
        <source>Delete Account</source>
        <translation>Eliminar conta</translation>
    </message>
    <message id="accountDeleteAccountDesc">
        <source>Your account, its sign-ins and its synced favorites and history are deleted from our servers. This cannot be undone.</source>
        <translation>A sua conta, os respetivos inícios de sessão e os favoritos e o histórico sincronizados serão eliminados dos nossos servidores. Não é possível anular.</translation>
    </message>
    <message id="accountDeleteAccountSuccess">
        <source>Your account has been deleted.</source>
        <translation>A sua conta foi eliminada.</translation>
    </message>
    <message id="accountDeleteAccountFailed">
        <source>The account could not be deleted</source>
        <translation>Não foi possível eliminar a conta</translation>
    </message>
    <message id="accountBindRequireSocial">
        <source>An e-mail can be bound only to an account that signs in with Apple.</source>
        <translation>Só é possível associar um e-mail a uma conta que inicia sessão com a Apple.</translation>
    </message>
    <message id="accountEmailAlreadyBound">
        <source>An e-mail address is already bound to this account.</source>
        <translation>Esta conta já tem um endereço de e-mail associado.</translation>
    </message>
    <message id="accountAppleBindingInvalidResponse">
        <source>The sign-in did not return a usable identity.</source>
        <translation>O início de sessão não devolveu uma identidade válida.</translation>
    </message>
    <message id="accountBindSuccess">
        <source>Bound successfully.</source>
        <translation>Associado com sucesso.</translation>
    </message>
    <message id="accountBindFailed">
        <source>Binding failed</source>
        <translation>Falha ao associar</translation>
    </message>
    <message id="accountChangePasswordNoEmail">
        <source>This account has no e-mail sign-in.</source>
        <translation>Esta conta não tem início de sessão por e-mail.</translation>
    </message>
    <message id="accountChangePasswordSuccess">
        <source>Your password has been changed.</source>
        <translation>A sua palavra-passe foi alterada.</translation>
    </message>
    <message id="accountChangePasswordFailed">
        <source>The password could not be changed</source>
        <translation>Não foi possível alterar a palavra-passe</translation>
    </message>
    <message id="settingsSyncData">
        <source>Sync across devices</source>
        <translation>Sincronizar entre dispositivos</translation>
    </message>
    <message id="settingsSyncDataDescription">
        <source>Keep favorites and watch history the same on every device you sign in on.</source>
        <translation>Mantenha os favoritos e o histórico iguais em todos os dispositivos onde inicia sessão.</translation>
    </message>
    <message id="commonSuccess">
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message id="commonLoading">
        <source>Loading…</source>
        <translation>A carregar…</translation>
    </message>
    <message id="commonUnknown">
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message id="languageChangeMessage">
        <source>The new language takes effect the next time you open the app.</source>
        <translation>O novo idioma aplica-se da próxima vez que abrir a app.</translation>
    </message>
    <message id="backgroundPlaybackTitle">
        <source>Background playback</source>
        <translation>Segundo plano</translation>
    </message>
    <message id="backgroundPlaybackDescription">
        <source>Keep playing in a small window when you switch away.</source>
        <translation>Continua a reproduzir numa janela pequena quando muda de app.</translation>
    </message>
    <message id="wifiOnlyDownloadTitle">
        <source>Download on Wi-Fi only</source>
        <translation>Só com Wi-Fi</translation>
    </message>
    <message id="wifiOnlyDownloadDescription">
        <source>Downloads wait while there is no Wi-Fi.</source>
        <translation>As transferências aguardam enquanto não houver Wi-Fi.</translation>
    </message>
    <message id="defaultResolutionTitle">
        <source>Default resolution</source>
        <translation>Resolução predefinida</translation>
    </message>
    <message id="defaultResolutionDescription">
        <source>The quality episodes start in.</source>
        <translation>A qualidade com que os episódios começam.</translation>
    </message>
    <message id="settingsShowRecommendTab">
        <source>Show the For You tab</source>
        <translation>Separador Para si</translation>
    </message>
    <message id="settingsShowRecommendTabDescription">
        <source>A feed of shows picked for you.</source>
        <translation>Um feed de séries escolhidas para si.</translation>
    </message>
    <message id="privacyOptions">
        <source>Privacy options</source>
        <translation>Opções de privacidade</translation>
    </message>
    <message id="profilePrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Política de Privacidade</translation>
    </message>
    <message id="profileTermsOfService">
        <source>Terms of Service</source>
        <translation>Termos de Serviço</translation>
    </message>
    <message id="profileClearCache">
        <source>Clear cache</source>
        <translation>Limpar cache</translation>
    </message>
    <message id="profileClearCacheTitle">
        <source>Clear cache?</source>
        <translation>Limpar a cache?</translation>
    </message>
    <message id="profileClearCacheMessage">
        <source>Cached pages, pictures, translations, your search history and your watch history are removed; with sync on, the watch history goes from your other devices too. Downloads stay.</source>
        <translation>As páginas, imagens e traduções em cache, o histórico de pesquisa e o histórico de visualização serão removidos; com a sincronização ativada, o histórico de visualização desaparece também dos seus outros dispositivos. As transferências ficam.</translation>
    </message>
    <message id="profileClearCacheSuccess">
        <source>The cache has been cleared.</source>
        <translation>A cache foi limpa.</translation>
    </message>
    <message id="supportTitle">
        <source>Contact Support</source>
        <translation>Contactar o suporte</translation>
    </message>
    <message id="supportSendEmail">
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message id="supportIssueType">
        <source>What is it about?</source>
        <translation>De que se trata?</translation>
    </message>
    <message id="supportIssueDescription">
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message id="supportIssueDescriptionPlaceholder">
        <source>Tell us what happened…</source>
        <translation>Diga-nos o que aconteceu…</translation>
    </message>
    <message id="supportIssueBug">
        <source>Bug</source>
        <translation>Erro</translation>
    </message>
    <message id="supportIssueFeature">
        <source>Suggestion</source>
        <translation>Sugestão</translation>
    </message>
    <message id="supportIssueAccount">
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message id="supportIssueVideo">
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message id="supportIssueOther">
        <source>Other</source>
        <translation>Outro</translation>
    </message>
    <message id="supportIssueTypeRequired">
        <source>Please choose what it is about.</source>
        <translation>Escolha de que se trata.</translation>
    </message>
    <message id="supportIssueDescriptionRequired">
        <source>Please describe the problem.</source>
        <translation>Descreva o problema.</translation>
    </message>
    <message id="supportSystemError">
        <source>Support mail is not available right now.</source>
        <translation>O e-mail de suporte não está disponível agora.</translation>
    </message>
    <message id="supportEmailUrlEncodeFailed">
        <source>The mail could not be prepared.</source>
        <translation>Não foi possível preparar o e-mail.</translation>
    </message>
    <message id="supportEmailInvalidUrl">
        <source>The mail could not be prepared.</source>
        <translation>Não foi possível preparar o e-mail.</translation>
    </message>
    <message id="supportEmailCannotOpen">
        <source>No mail program could open the message.</source>
        <translation>Nenhuma app de e-mail conseguiu abrir a mensagem.</translation>
    </message>
    <message id="emailSupportRequest">
        <source>Support request</source>
        <translation>Pedido de suporte</translation>
    </message>
    <message id="emailIssueType">
        <source>Issue type</source>
        <translation>Tipo de problema</translation>
    </message>
    <message id="emailIssueDescription">
        <source>Description</source>
        <translation>Descrição</translation>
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
        <translation>Episódio</translation>
    </message>
    <message id="emailUserInfo">
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message id="emailUserId">
        <source>User ID</source>
        <translation>ID do utilizador</translation>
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
        <translation>Sem sessão iniciada</translation>
    </message>
    <message id="emailNetworkInfo">
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message id="emailNetworkType">
        <source>Connection</source>
        <translation>Ligação</translation>
    </message>
    <message id="emailCarrier">
        <source>Carrier</source>
        <translation>Operador</translation>
    </message>
    <message id="emailPublicIP">
        <source>Public IP</source>
        <translation>IP público</translation>
    </message>
    <message id="emailUnableToFetch">
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
    <message id="emailMobile">
        <source>Mobile data</source>
        <translation>Dados móveis</translation>
    </message>
    <message id="emailWifi">
        <source>Wi-Fi or wired</source>
        <translation>Wi-Fi ou cabo</translation>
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
        <translation>Arquitetura</translation>
    </message>
    <message id="emailSystemVersion">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="emailDeviceName">
        <source>Device name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message id="emailDeviceId">
        <source>Device ID</source>
        <translation>ID do dispositivo</translation>
    </message>
    <message id="emailLanguage">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="emailTimezone">
        <source>Time zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message id="emailCacheSize">
        <source>Cache size</source>
        <translation>Tamanho da cache</translation>
    </message>
</context>
</TS>
