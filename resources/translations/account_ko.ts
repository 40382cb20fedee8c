<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="authLogin">
        <source>Sign In</source>
        <translation>로그인</translation>
    </message>
    <message id="authRegister">
        <source>Sign Up</source>
        <translation>회원가입</translation>
    </message>
    <message id="authResetPassword">
        <source>Reset Password</source>
        <translation>비밀번호 재설정</translation>
    </message>
    <message id="authNoAccount">
        <source>No account yet?</source>
        <translation>아직 계정이 없나요?</translation>
    </message>
    <message id="authHasAccount">
        <source>Already have an account?</source>
        <translation>이미 계정이 있나요?</translation>
    </message>
    <message id="authBackToLogin">
        <source>Back to sign in</source>
        <translation>로그인으로 돌아가기</translation>
    </message>
    <message id="authEmail">
        <source>E-mail</source>
        <translation>이메일</translation>
    </message>
    <message id="authPassword">
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message id="authConfirmPassword">
        <source>Confirm password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message id="authVerificationCode">
        <source>Verification code</source>
        <translation>인증 코드</translation>
    </message>
    <message id="authNewPassword">
        <source>New password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message id="authConfirmNewPassword">
        <source>Confirm new password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message id="authSendCode">
        <source>Send code</source>
        <translation>코드 보내기</translation>
    </message>
    <message id="authForgotPassword">
        <source>Forgot password?</source>
        <translation>비밀번호를 잊으셨나요?</translation>
    </message>
    <message id="authAppleLogin">
        <source>Sign in with Apple</source>
        <translation>Apple로 로그인</translation>
    </message>
    <message id="authPasswordResetSuccess">
        <source>Your password has been reset. Sign in with the new one.</source>
        <translation>비밀번호가 재설정되었습니다. 새 비밀번호로 로그인하세요.</translation>
    </message>
    <message id="authLoginFailed">
        <source>Sign-in failed</source>
        <translation>로그인 실패</translation>
    </message>
    <message id="authLoginRegister">
        <source>Sign In / Sign Up</source>
        <translation>로그인 / 회원가입</translation>
    </message>
    <message id="authLogout">
        <source>Sign Out</source>
        <translation>로그아웃</translation>
    </message>
    <message id="authLogoutConfirm">
        <source>Do you want to sign out?</source>
        <translation>로그아웃할까요?</translation>
    </message>
    <message id="authSendCodeFailed">
        <source>Could not send the code</source>
        <translation>코드를 보내지 못했습니다</translation>
    </message>
    <message id="platformSignInNotAvailable">
        <source>Platform sign-in is not available on this device.</source>
        <translation>이 기기에서는 플랫폼 로그인을 사용할 수 없습니다.</translation>
    </message>
    <message id="validationAllFieldsRequired">
        <source>Please fill in every field.</source>
        <translation>모든 항목을 입력하세요.</translation>
    </message>
    <message id="validationEmailFormat">
        <source>Please enter a valid e-mail address.</source>
        <translation>올바른 이메일 주소를 입력하세요.</translation>
    </message>
    <message id="validationEmailEmpty">
        <source>Please enter your e-mail address.</source>
        <translation>이메일 주소를 입력하세요.</translation>
    </message>
    <message id="validationPasswordLength">
        <source>The password must have at least 8 characters.</source>
        <translation>비밀번호는 8자 이상이어야 합니다.</translation>
    </message>
    <message id="validationPasswordComplexity">
        <source>The password needs at least three of: upper-case letters, lower-case letters, digits and special characters.</source>
        <translation>비밀번호에는 대문자, 소문자, 숫자, 특수 문자 중 세 가지 이상이 필요합니다.</translation>
    </message>
    <message id="validationPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>비밀번호가 일치하지 않습니다.</translation>
    </message>
    <message id="validationCodeEmpty">
        <source>Please enter the verification code.</source>
        <translation>인증 코드를 입력하세요.</translation>
    </message>
    <message id="validationPasswordEmpty">
        <source>Please enter a password.</source>
        <translation>비밀번호를 입력하세요.</translation>
    </message>
    <message id="profileTitle">
        <source>Me</source>
        <translation>마이</translation>
    </message>
    <message id="profileWelcome">
        <source>Welcome to Corvale</source>
        <translation>환영합니다!</translation>
    </message>
    <message id="profileUserId">
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message id="profileFavorites">
        <source>My Favorites</source>
        <translation>찜 목록</translation>
    </message>
    <message id="profileHistory">
        <source>Watch History</source>
        <translation>시청 기록</translation>
    </message>
    <message id="profileDownloads">
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message id="profileRateApp">
        <source>Rate Us</source>
        <translation>평가하기</translation>
    </message>
    <message id="profileShareApp">
        <source>Share the App</source>
        <translation>앱 공유하기</translation>
    </message>
    <message id="profileShareAppMessage">
        <source>Watch short dramas with %1: %2</source>
        <translation>%1에서 숏드라마를 감상하세요: %2</translation>
    </message>
    <message id="profileShareCopy">
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message id="profileShareCopied">
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message id="profileRateNoStore">
        <source>The store page is not available.</source>
        <translation>스토어 페이지를 사용할 수 없습니다.</translation>
    </message>
    <message id="profileContactSupport">
        <source>Contact Support</source>
        <translation>고객 지원 문의</translation>
    </message>
    <message id="profileSettings">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="accountSettings">
        <source>Account Settings</source>
        <translation>계정 설정</translation>
    </message>
    <message id="accountEmailBinding">
        <source>E-mail</source>
        <translation>이메일</translation>
    </message>
    <message id="accountAppleBinding">
        <source>Apple ID</source>
        <translation>Apple ID</translation>
    </message>
    <message id="accountBound">
        <source>Bound</source>
        <translation>연결됨</translation>
    </message>
    <message id="accountBind">
        <source>Bind</source>
        <translation>연결</translation>
    </message>
    <message id="accountChangePassword">
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message id="accountDeleteAccount">
        <source>Delete Account</source>
        <translation>계정 삭제</translation>
    </message>
    <message id="accountDeleteAccountDesc">
        <source>Your account, its sign-ins and its synced favorites and history are deleted from our servers. This cannot be undone.</source>
        <translation>계정과 로그인 정보, 동기화된 즐겨찾기와 시청 기록이 서버에서 삭제됩니다. 되돌릴 수 없습니다.</translation>
    </message>
    <message id="accountDeleteAccountSuccess">
        <source>Your account has been deleted.</source>
        <translation>계정이 삭제되었습니다.</translation>
    </message>
    <message id="accountDeleteAccountFailed">
        <source>The account could not be deleted</source>
        <translation>계정을 삭제하지 못했습니다</translation>
    </message>
    <message id="accountBindRequireSocial">
        <source>An e-mail can be bound only to an account that signs in with Apple.</source>
        <translation>이메일은 Apple로 로그인하는 계정에만 연결할 수 있습니다.</translation>
    </message>
    <message id="accountEmailAlreadyBound">
        <source>An e-mail address is already bound to this account.</source>
        <translation>이 계정에는 이미 이메일 주소가 연결되어 있습니다.</translation>
    </message>
    <message id="accountAppleBindingInvalidResponse">
        <source>The sign-in did not return a usable identity.</source>
        <translation>로그인에서 유효한 신원 정보를 받지 못했습니다.</translation>
    </message>
    <message id="accountBindSuccess">
        <source>Bound successfully.</source>
        <translation>연결되었습니다.</translation>
    </message>
    <message id="accountBindFailed">
        <source>Binding failed</source>
        <translation>연결하지 못했습니다</translation>
    </message>
    <message id="accountChangePasswordNoEmail">
        <source>This account has no e-mail sign-in.</source>
        <translation>이 계정에는 이메일 로그인이 없습니다.</translation>
    </message>
    <message id="accountChangePasswordSuccess">
        <source>Your password has been changed.</source>
        <translation>비밀번호가 변경되었습니다.</translation>
    </message>
    <message id="accountChangePasswordFailed">
        <source>The password could not be changed</source>
        <translation>비밀번호를 변경하지 못했습니다</translation>
    </message>
    <message id="settingsSyncData">
        <source>Sync across devices</source>
        <translation>기기 간 동기화</translation>
    </message>
    <message id="settingsSyncDataDescription">
        <source>Keep favorites and watch history the same on every device you sign in on.</source>
        <translation>로그인한 모든 기기에서 즐겨찾기와 시청 기록을 똑같이 유지합니다.</translation>
    </message>
    <message id="commonSuccess">
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message id="commonLoading">
        <source>Loading…</source>
        <translation>불러오는 중…</translation>
    </message>
    <message id="commonUnknown">
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>시스템 언어</translation>
    </message>
    <message id="languageChangeMessage">
        <source>The new language takes effect the next time you open the app.</source>
        <translation>새 언어는 다음에 앱을 열 때 적용됩니다.</translation>
    </message>
    <message id="backgroundPlaybackTitle">
        <source>Background playback</source>
        <translation>백그라운드 재생</translation>
    </message>
    <message id="backgroundPlaybackDescription">
        <source>Keep playing in a small window when you switch away.</source>
        <translation>다른 곳으로 전환해도 작은 창에서 계속 재생합니다.</translation>
    </message>
    <message id="wifiOnlyDownloadTitle">
        <source>Download on Wi-Fi only</source>
        <translation>Wi-Fi에서만 받기</translation>
    </message>
    <message id="wifiOnlyDownloadDescription">
        <source>Downloads wait while there is no Wi-Fi.</source>
        <translation>Wi-Fi가 없으면 다운로드가 대기합니다.</translation>
    </message>
    <message id="defaultResolutionTitle">
        <source>Default resolution</source>
        <translation>기본 화질</translation>
    </message>
    <message id="defaultResolutionDescription">
        <source>The quality episodes start in.</source>
        <translation>에피소드를 시작할 때의 화질입니다.</translation>
    </message>
    <message id="settingsShowRecommendTab">
        <source>Show the For You tab</source>
        <translation>추천 탭 표시</translation>
    </message>
    <message id="settingsShowRecommendTabDescription">
        <source>A feed of shows picked for you.</source>
        <translation>회원님을 위해 고른 작품 피드입니다.</translation>
    </message>
    <message id="privacyOptions">
        <source>Privacy options</source>
        <translation>개인정보 옵션</translation>
    </message>
    <message id="profilePrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message id="profileTermsOfService">
        <source>Terms of Service</source>
        <translation>서비스 약관</translation>
    </message>
    <message id="profileClearCache">
        <source>Clear cache</source>
        <translation>캐시 지우기</translation>
    </message>
    <message id="profileClearCacheTitle">
        <source>Clear cache?</source>
        <translation>캐시를 지울까요?</translation>
    </message>
    <message id="profileClearCacheMessage">
        <source>Cached pages, pictures, translations, your search history and your watch history are removed; with sync on, the watch history goes from your other devices too. Downloads stay.</source>
        <translation>캐시된 페이지, 이미지, 번역, 검색 기록과 시청 기록이 삭제됩니다. 동기화가 켜져 있으면 다른 기기의 시청 기록도 삭제됩니다. 다운로드는 유지됩니다.</translation>
    </message>
    <message id="profileClearCacheSuccess">
        <source>The cache has been cleared.</source>
        <translation>캐시를 지웠습니다.</translation>
    </message>
    <message id="supportTitle">
        <source>Contact Support</source>
        <translation>고객 지원 문의</translation>
    </message>
    <message id="supportSendEmail">
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message id="supportIssueType">
        <source>What is it about?</source>
        <translation>어떤 문의인가요?</translation>
    </message>
    <message id="supportIssueDescription">
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message id="supportIssueDescriptionPlaceholder">
        <source>Tell us what happened…</source>
        <translation>어떤 일이 있었는지 알려 주세요…</translation>
    </message>
    <message id="supportIssueBug">
        <source>Bug</source>
        <translation>오류</translation>
    </message>
    <message id="supportIssueFeature">
        <source>Suggestion</source>
        <translation>제안</translation>
    </message>
    <message id="supportIssueAccount">
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message id="supportIssueVideo">
        <source>Playback</source>
        <translation>재생</translation>
    </message>
    <message id="supportIssueOther">
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message id="supportIssueTypeRequired">
        <source>Please choose what it is about.</source>
        <translation>문의 유형을 선택해 주세요.</translation>
    </message>
    <message id="supportIssueDescriptionRequired">
        <source>Please describe the problem.</source>
        <translation>문제를 설명해 주세요.</translation>
    </message>
    <message id="supportSystemError">
        <source>Support mail is not available right now.</source>
        <translation>지금은 지원 메일을 사용할 수 없습니다.</translation>
    </message>
    <message id="supportEmailUrlEncodeFailed">
        <source>The mail could not be prepared.</source>
        <translation>메일을 준비하지 못했습니다.</translation>
    </message>
    <message id="supportEmailInvalidUrl">
        <source>The mail could not be prepared.</source>
        <translation>메일을 준비하지 못했습니다.</translation>
    </message>
    <message id="supportEmailCannotOpen">
        <source>No mail program could open the message.</source>
        <translation>메시지를 열 수 있는 메일 앱이 없습니다.</translation>
    </message>
    <message id="emailSupportRequest">
        <source>Support request</source>
        <translation>지원 요청</translation>
    </message>
    <message id="emailIssueType">
        <source>Issue type</source>
        <translation>문의 유형</translation>
    </message>
    <message id="emailIssueDescription">
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message id="emailVideoInfo">
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message id="emailVideoTitle">
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message id="emailEpisodeNumber">
        <source>Episode</source>
        <translation>회차</translation>
    </message>
    <message id="emailUserInfo">
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message id="emailUserId">
        <source>User ID</source>
        <translation>사용자 ID</translation>
    </message>
    <message id="emailUsername">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="emailEmail">
        <source>E-mail</source>
        <translation>이메일</translation>
    </message>
    <message id="emailUserNotLoggedIn">
        <source>Not signed in</source>
        <translation>로그인 안 됨</translation>
    </message>
    <message id="emailNetworkInfo">
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message id="emailNetworkType">
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message id="emailCarrier">
        <source>Carrier</source>
        <translation>통신사</translation>
    </message>
    <message id="emailPublicIP">
        <source>Public IP</source>
        <translation>공인 IP</translation>
    </message>
    <message id="emailUnableToFetch">
        <source>Unavailable</source>
        <translation>확인할 수 없음</translation>
    </message>
    <message id="emailMobile">
        <source>Mobile data</source>
        <translation>모바일 데이터</translation>
    </message>
    <message id="emailWifi">
        <source>Wi-Fi or wired</source>
        <translation>Wi-Fi 또는 유선</translation>
    </message>
    <message id="emailNone">
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message id="emailDeviceInfo">
        <source>Device</source>
        <translation>기기</translation>
    </message>
    <message id="emailDeviceModel">
        <source>Architecture</source>
        <translation>아키텍처</translation>
    </message>
    <message id="emailSystemVersion">
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message id="emailDeviceName">
        <source>Device name</source>
        <translation>기기 이름</translation>
    </message>
    <message id="emailDeviceId">
        <source>Device ID</source>
        <translation>기기 ID</translation>
    </message>
    <message id="emailLanguage">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="emailTimezone">
        <source>Time zone</source>
        <translation>시간대</translation>
    </message>
    <message id="emailCacheSize">
        <source>Cache size</source>
        <translation>캐시 크기</translation>
    </message>
</context>
</TS>
