<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>account</name>
    <message id="authLogin">
        <source>Sign In</source>
        <translation>ログイン</translation>
    </message>
    <message id="authRegister">
        <source>Sign Up</source>
        <translation>新規登録</translation>
    </message>
    <message id="authResetPassword">
        <source>Reset Password</source>
        <translation>パスワードを再設定</translation>
    </message>
    <message id="authNoAccount">
        <source>No account yet?</source>
        <translation>アカウントをお持ちでない方</translation>
    </message>
    <message id="authHasAccount">
        <source>Already have an account?</source>
        <translation>アカウントをお持ちの方</translation>
    </message>
    <message id="authBackToLogin">
        <source>Back to sign in</source>
        <translation>ログインに戻る</translation>
    </message>
    <message id="authEmail">
        <source>E-mail</source>
        <translation>メールアドレス</translation>
    </message>
    <message id="authPassword">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="authConfirmPassword">
        <source>Confirm password</source>
        <translation>パスワード（確認）</translation>
    </message>
    <message id="authVerificationCode">
        <source>Verification code</source>
        <translation>確認コード</translation>
    </message>
    <message id="authNewPassword">
        <source>New password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message id="authConfirmNewPassword">
        <source>Confirm new password</source>
        <translation>新しいパスワード（確認）</translation>
    </message>
    <message id="authSendCode">
        <source>Send code</source>
        <translation>コードを送信</translation>
    </message>
    <message id="authForgotPassword">
        <source>Forgot password?</source>
        <translation>パスワードをお忘れですか？</translation>
    </message>
    <message id="authAppleLogin">
        <source>Sign in with Apple</source>
        <translation>Apple でサインイン</translation>
    </message>
    <message id="authPasswordResetSuccess">
        <source>Your password has been reset. Sign in with the new one.</source>
        <translation>パスワードを再設定しました。新しいパスワードでログインしてください。</translation>
    </message>
    <message id="authLoginFailed">
        <source>Sign-in failed</source>
        <translation>ログインに失敗しました</translation>
    </message>
    <message id="authLoginRegister">
        <source>Sign In / Sign Up</source>
        <translation>ログイン / 新規登録</translation>
    </message>
    <message id="authLogout">
        <source>Sign Out</source>
        <translation>ログアウト</translation>
    </message>
    <message id="authLogoutConfirm">
        <source>Do you want to sign out?</source>
        <translation>ログアウトしますか？</translation>
    </message>
    <message id="authSendCodeFailed">
        <source>Could not send the code</source>
        <translation>コードを送信できませんでした</translation>
    </message>
    <message id="platformSignInNotAvailable">
        <source>Platform sign-in is not available on this device.</source>
        <translation>このデバイスではプラットフォームのサインインを利用できません。</translation>
    </message>
    <message id="validationAllFieldsRequired">
        <source>Please fill in every field.</source>
        <translation>すべての項目を入力してください。</translation>
    </message>
    <message id="validationEmailFormat">
        <source>Please enter a valid e-mail address.</source>
        <translation>有効なメールアドレスを入力してください。</translation>
    </message>
    <message id="validationEmailEmpty">
        <source>Please enter your e-mail address.</source>
        <translation>メールアドレスを入力してください。</translation>
    </message>
    <message id="validationPasswordLength">
        <source>The password must have at least 8 characters.</source>
        <translation>パスワードは8文字以上にしてください。</translation>
    </message>
    <message id="validationPasswordComplexity">
        <source>The password needs at least three of: upper-case letters, lower-case letters, digits and special characters.</source>
        <translation>パスワードには、大文字・小文字・数字・記号のうち3種類以上を含めてください。</translation>
    </message>
    <message id="validationPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>パスワードが一致しません。</translation>
    </message>
    <message id="validationCodeEmpty">
        <source>Please enter the verification code.</source>
        <translation>確認コードを入力してください。</translation>
    </message>
    <message id="validationPasswordEmpty">
        <source>Please enter a password.</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message id="profileTitle">
        <source>Me</source>
        <translation>マイページ</translation>
    </message>
    <message id="profileWelcome">
        <source>Welcome to Corvale</source>
        <translation>Corvale へようこそ</translation>
    </message>
    <message id="profileUserId">
        <source>ID: %1</source>
        <translation>ID：%1</translation>
    </message>
    <message id="profileFavorites">
        <source>My Favourites</source>
        <translation>お気に入り</translation>
    </message>
    <message id="profileHistory">
        <source>Watch History</source>
        <translation>視聴履歴</translation>
    </message>
    <message id="profileDownloads">
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message id="profileRateApp">
        <source>Rate Us</source>
        <translation>評価する</translation>
    </message>
    <message id="profileShareApp">
        <source>Share the App</source>
        <translation>アプリを共有</translation>
    </message>
    <message id="profileShareAppMessage">
        <source>Watch short dramas with %1: %2</source>
        <translation>%1 でショートドラマを見よう：%2</translation>
    </message>
    <message id="profileShareCopy">
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message id="profileShareCopied">
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message id="profileContactSupport">
        <source>Contact Support</source>
        <translation>サポートに問い合わせる</translation>
    </message>
    <message id="profileSettings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="accountSettings">
        <source>Account Settings</source>
        <translation>アカウント設定</translation>
    </message>
</context>
</TS>
