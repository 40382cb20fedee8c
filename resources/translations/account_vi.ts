<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>account</name>
    <message id="authLogin">
        <source>Sign In</source>
        <translation>Đăng nhập</translation>
    </message>
    <message id="authRegister">
        <source>Sign Up</source>
        <translation>Đăng ký</translation>
    </message>
    <message id="authResetPassword">
        <source>Reset Password</source>
        <translation>Đặt lại mật khẩu</translation>
    </message>
    <message id="authNoAccount">
        <source>No account yet?</source>
        <translation>Chưa có tài khoản?</translation>
    </message>
    <message id="authHasAccount">
        <source>Already have an account?</source>
        <translation>Đã có tài khoản?</translation>
    </message>
    <message id="authBackToLogin">
        <source>Back to sign in</source>
        <translation>Quay lại đăng nhập</translation>
    </message>
    <message id="authEmail">
        <source>E-mail</source>
        <translation>Email</translation>
    </message>
    <message id="authPassword">
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message id="authConfirmPassword">
        <source>Confirm password</source>
        <translation>Xác nhận mật khẩu</translation>
    </message>
    <message id="authVerificationCode">
        <source>Verification code</source>
        <translation>Mã xác minh</translation>
    </message>
    <message id="authNewPassword">
        <source>New password</source>
        <translation>Mật khẩu mới</translation>
    </message>
    <message id="authConfirmNewPassword">
        <source>Confirm new password</source>
        <translation>Xác nhận mật khẩu mới</translation>
    </message>
    <message id="authSendCode">
        <source>Send code</source>
        <translation>Gửi mã</translation>
    </message>
    <message id="authForgotPassword">
        <source>Forgot password?</source>
        <translation>Quên mật khẩu?</translation>
    </message>
    <message id="authAppleLogin">
        <source>Sign in with Apple</source>
        <translation>Đăng nhập bằng Apple</translation>
    </message>
    <message id="authPasswordResetSuccess">
        <source>Your password has been reset. Sign in with the new one.</source>
        <translation>Mật khẩu đã được đặt lại. Hãy đăng nhập bằng mật khẩu mới.</translation>
    </message>
    <message id="authLoginFailed">
        <source>Sign-in failed</source>
        <translation>Đăng nhập không thành công</translation>
    </message>
    <message id="authLoginRegister">
        <source>Sign In / Sign Up</source>
        <translation>Đăng nhập / Đăng ký</translation>
    </message>
    <message id="authLogout">
        <source>Sign Out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message id="authLogoutConfirm">
        <source>Do you want to sign out?</source>
        <translation>Bạn có muốn đăng xuất không?</translation>
    </message>
    <message id="authSendCodeFailed">
        <source>Could not send the code</source>
        <translation>Không gửi được mã</translation>
    </message>
    <message id="platformSignInNotAvailable">
        <source>Platform sign-in is not available on this device.</source>
        <translation>Không thể đăng nhập qua nền tảng trên thiết bị này.</translation>
    </message>
    <message id="validationAllFieldsRequired">
        <source>Please fill in every field.</source>
        <translation>Vui lòng điền đầy đủ các trường.</translation>
    </message>
    <message id="validationEmailFormat">
        <source>Please enter a valid e-mail address.</source>
        <translation>Vui lòng nhập địa chỉ email hợp lệ.</translation>
    </message>
    <message id="validationEmailEmpty">
        <source>Please enter your e-mail address.</source>
        <translation>Vui lòng nhập địa chỉ email.</translation>
    </message>
    <message id="validationPasswordLength">
        <source>The password must have at least 8 characters.</source>
        <translation>Mật khẩu phải có ít nhất 8 ký tự.</translation>
    </message>
    <message id="validationPasswordComplexity">
        <source>The password needs at least three of: upper-case letters, lower-case letters, digits and special characters.</source>
        <translation>Mật khẩu cần có ít nhất ba loại: chữ hoa, chữ thường, chữ số và ký tự đặc biệt.</translation>
    </message>
    <message id="validationPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>Mật khẩu không khớp.</translation>
    </message>
    <message id="validationCodeEmpty">
        <source>Please enter the verification code.</source>
        <translation>Vui lòng nhập mã xác minh.</translation>
    </message>
    <message id="validationPasswordEmpty">
        <source>Please enter a password.</source>
        <translation>Vui lòng nhập mật khẩu.</translation>
    </message>
    <message id="profileTitle">
        <source>Me</source>
        <translation>Tôi</translation>
    </message>
    <message id="profileWelcome">
        <source>Welcome to Corvale</source>
        <translation>Chào mừng bạn!</translation>
    </message>
    <message id="profileUserId">
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message id="profileFavorites">
        <source>My Favourites</source>
        <translation>Yêu thích của tôi</translation>
    </message>
    <message id="profileHistory">
        <source>Watch History</source>
        <translation>Lịch sử xem</translation>
    </message>
    <message id="profileDownloads">
        <source>Downloads</source>
        <translation>Tải xuống</translation>
    </message>
    <message id="profileRateApp">
        <source>Rate Us</source>
        <translation>Đánh giá ứng dụng</translation>
    </message>
    <message id="profileShareApp">
        <source>Share the App</source>
        <translation>Chia sẻ ứng dụng</translation>
    </message>
    <message id="profileShareAppMessage">
        <source>Watch short dramas with %1: %2</source>
        <translation>Xem phim ngắn với %1: %2</translation>
    </message>
    <message id="profileShareCopy">
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message id="profileShareCopied">
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
    <message id="profileContactSupport">
        <source>Contact Support</source>
        <translation>Liên hệ hỗ trợ</translation>
    </message>
    <message id="profileSettings">
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="accountSettings">
        <source>Account Settings</source>
        <translation>Cài đặt tài khoản</translation>
    </message>
</context>
</TS>
