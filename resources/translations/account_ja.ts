<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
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
        <source>My Favorites</source>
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
    <message id="profileRateNoStore">
        <source>The store page is not available.</source>
        <translation>ストアページは利用できません。</translation>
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
    <message id="accountEmailBinding">
        <source>E-mail</source>
        <translation>メール</translation>
    </message>
    <message id="accountAppleBinding">
        <source>Apple ID</source>
        <translation>Apple ID</translation>
    </message>
    <message id="accountBound">
        <source>Bound</source>
        <translation>連携済み</translation>
    </message>
    <message id="accountBind">
        <source>Bind</source>
        <translation>連携する</translation>
    </message>
    <message id="accountChangePassword">
        <source>Change Password</source>
        <translation>パスワードを変更</translation>
    </message>
    <message id="accountDeleteAccount">
        <source>Delete Account</source>
        <translation>アカウントを削除</translation>
    </message>
    <message id="accountDeleteAccountDesc">
        <source>Your account, its sign-ins and its synced favorites and history are deleted from our servers. This cannot be undone.</source>
        <translation>アカウント、そのログイン方法、同期したお気に入りと視聴履歴がサーバーから削除されます。元に戻すことはできません。</translation>
    </message>
    <message id="accountDeleteAccountSuccess">
        <source>Your account has been deleted.</source>
        <translation>アカウントを削除しました。</translation>
    </message>
    <message id="accountDeleteAccountFailed">
        <source>The account could not be deleted</source>
        <translation>アカウントを削除できませんでした</translation>
    </message>
    <message id="accountBindRequireSocial">
        <source>An e-mail can be bound only to an account that signs in with Apple.</source>
        <translation>メールを連携できるのは、Apple でログインするアカウントだけです。</translation>
    </message>
    <message id="accountEmailAlreadyBound">
        <source>An e-mail address is already bound to this account.</source>
        <translation>このアカウントにはすでにメールアドレスが連携されています。</translation>
    </message>
    <message id="accountAppleBindingInvalidResponse">
        <source>The sign-in did not return a usable identity.</source>
        <translation>ログインで有効な ID が返されませんでした。</translation>
    </message>
    <message id="accountBindSuccess">
        <source>Bound successfully.</source>
        <translation>連携しました。</translation>
    </message>
    <message id="accountBindFailed">
        <source>Binding failed</source>
        <translation>連携できませんでした</translation>
    </message>
    <message id="accountChangePasswordNoEmail">
        <source>This account has no e-mail sign-in.</source>
        <translation>このアカウントにはメールでのログインがありません。</translation>
    </message>
    <message id="accountChangePasswordSuccess">
        <source>Your password has been changed.</source>
        <translation>パスワードを変更しました。</translation>
    </message>
    <message id="accountChangePasswordFailed">
        <source>The password could not be changed</source>
        <translation>パスワードを変更できませんでした</translation>
    </message>
    <message id="settingsSyncData">
        <source>Sync across devices</source>
        <translation>デバイス間で同期</translation>
    </message>
    <message id="settingsSyncDataDescription">
        <source>Keep favorites and watch history the same on every device you sign in on.</source>
        <translation>ログインしているすべてのデバイスで、お気に入りと視聴履歴をそろえます。</translation>
    </message>
    <message id="commonSuccess">
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message id="commonLoading">
        <source>Loading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message id="commonUnknown">
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>システムの言語</translation>
    </message>
    <message id="languageChangeMessage">
        <source>The new language takes effect the next time you open the app.</source>
        <translation>新しい言語は、次にアプリを開いたときに反映されます。</translation>
    </message>
    <message id="backgroundPlaybackTitle">
        <source>Background playback</source>
        <translation>バックグラウンド再生</translation>
    </message>
    <message id="backgroundPlaybackDescription">
        <source>Keep playing in a small window when you switch away.</source>
        <translation>他の画面に切り替えても小さなウィンドウで再生を続けます。</translation>
    </message>
    <message id="wifiOnlyDownloadTitle">
        <source>Download on Wi-Fi only</source>
        <translation>Wi-Fi 限定ダウンロード</translation>
    </message>
    <message id="wifiOnlyDownloadDescription">
        <source>Downloads wait while there is no Wi-Fi.</source>
        <translation>Wi-Fi がない間はダウンロードを待機します。</translation>
    </message>
    <message id="defaultResolutionTitle">
        <source>Default resolution</source>
        <translation>標準の画質</translation>
    </message>
    <message id="defaultResolutionDescription">
        <source>The quality episodes start in.</source>
        <translation>エピソードの再生開始時の画質です。</translation>
    </message>
    <message id="settingsShowRecommendTab">
        <source>Show the For You tab</source>
        <translation>「おすすめ」タブを表示</translation>
    </message>
    <message id="settingsShowRecommendTabDescription">
        <source>A feed of shows picked for you.</source>
        <translation>あなたに合わせて選んだ作品のフィードです。</translation>
    </message>
    <message id="privacyOptions">
        <source>Privacy options</source>
        <translation>プライバシー設定</translation>
    </message>
    <message id="profilePrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message id="profileTermsOfService">
        <source>Terms of Service</source>
        <translation>利用規約</translation>
    </message>
    <message id="profileClearCache">
        <source>Clear cache</source>
        <translation>キャッシュを削除</translation>
    </message>
    <message id="profileClearCacheTitle">
        <source>Clear cache?</source>
        <translation>キャッシュを削除しますか？</translation>
    </message>
    <message id="profileClearCacheMessage">
        <source>Cached pages, pictures, translations, your search history and your watch history are removed; with sync on, the watch history goes from your other devices too. Downloads stay.</source>
        <translation>キャッシュしたページ・画像・翻訳、検索履歴、視聴履歴が削除されます。同期がオンの場合は、ほかのデバイスの視聴履歴も削除されます。ダウンロードは残ります。</translation>
    </message>
    <message id="profileClearCacheSuccess">
        <source>The cache has been cleared.</source>
        <translation>キャッシュを削除しました。</translation>
    </message>
    <message id="supportTitle">
        <source>Contact Support</source>
        <translation>お問い合わせ</translation>
    </message>
    <message id="supportSendEmail">
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message id="supportIssueType">
        <source>What is it about?</source>
        <translation>お問い合わせの種類</translation>
    </message>
    <message id="supportIssueDescription">
        <source>Description</source>
        <translation>内容</translation>
    </message>
    <message id="supportIssueDescriptionPlaceholder">
        <source>Tell us what happened…</source>
        <translation>何が起きたか教えてください…</translation>
    </message>
    <message id="supportIssueBug">
        <source>Bug</source>
        <translation>不具合</translation>
    </message>
    <message id="supportIssueFeature">
        <source>Suggestion</source>
        <translation>ご要望</translation>
    </message>
    <message id="supportIssueAccount">
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message id="supportIssueVideo">
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message id="supportIssueOther">
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message id="supportIssueTypeRequired">
        <source>Please choose what it is about.</source>
        <translation>お問い合わせの種類を選んでください。</translation>
    </message>
    <message id="supportIssueDescriptionRequired">
        <source>Please describe the problem.</source>
        <translation>問題の内容を入力してください。</translation>
    </message>
    <message id="supportSystemError">
        <source>Support mail is not available right now.</source>
        <translation>現在、サポートへのメールは利用できません。</translation>
    </message>
    <message id="supportEmailUrlEncodeFailed">
        <source>The mail could not be prepared.</source>
        <translation>メールを作成できませんでした。</translation>
    </message>
    <message id="supportEmailInvalidUrl">
        <source>The mail could not be prepared.</source>
        <translation>メールを作成できませんでした。</translation>
    </message>
    <message id="supportEmailCannotOpen">
        <source>No mail program could open the message.</source>
        <translation>メッセージを開けるメールアプリがありません。</translation>
    </message>
    <message id="emailSupportRequest">
        <source>Support request</source>
        <translation>サポートへのお問い合わせ</translation>
    </message>
    <message id="emailIssueType">
        <source>Issue type</source>
        <translation>種類</translation>
    </message>
    <message id="emailIssueDescription">
        <source>Description</source>
        <translation>内容</translation>
    </message>
    <message id="emailVideoInfo">
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message id="emailVideoTitle">
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message id="emailEpisodeNumber">
        <source>Episode</source>
        <translation>エピソード</translation>
    </message>
    <message id="emailUserInfo">
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message id="emailUserId">
        <source>User ID</source>
        <translation>ユーザー ID</translation>
    </message>
    <message id="emailUsername">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="emailEmail">
        <source>E-mail</source>
        <translation>メール</translation>
    </message>
    <message id="emailUserNotLoggedIn">
        <source>Not signed in</source>
        <translation>未ログイン</translation>
    </message>
    <message id="emailNetworkInfo">
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message id="emailNetworkType">
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message id="emailCarrier">
        <source>Carrier</source>
        <translation>通信事業者</translation>
    </message>
    <message id="emailPublicIP">
        <source>Public IP</source>
        <translation>グローバル IP</translation>
    </message>
    <message id="emailUnableToFetch">
        <source>Unavailable</source>
        <translation>取得できません</translation>
    </message>
    <message id="emailMobile">
        <source>Mobile data</source>
        <translation>モバイルデータ</translation>
    </message>
    <message id="emailWifi">
        <source>Wi-Fi or wired</source>
        <translation>Wi-Fi または有線</translation>
    </message>
    <message id="emailNone">
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message id="emailDeviceInfo">
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message id="emailDeviceModel">
        <source>Architecture</source>
        <translation>アーキテクチャ</translation>
    </message>
    <message id="emailSystemVersion">
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message id="emailDeviceName">
        <source>Device name</source>
        <translation>デバイス名</translation>
    </message>
    <message id="emailDeviceId">
        <source>Device ID</source>
        <translation>デバイス ID</translation>
    </message>
    <message id="emailLanguage">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="emailTimezone">
        <source>Time zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message id="emailCacheSize">
        <source>Cache size</source>
        <translation>キャッシュサイズ</translation>
    </message>
</context>
</TS>
