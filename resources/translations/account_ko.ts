<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>account</name>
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
        <source>My Favourites</source>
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
</context>
</TS>
