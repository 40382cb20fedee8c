<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name></name>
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
        <source>My Favorites</source>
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
    <message id="profileRateNoStore">
        <source>The store page is not available.</source>
        <translation>Trang cửa hàng không khả dụng.</translation>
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
    <message id="accountEmailBinding">
        <source>E-mail</source>
        <translation>Email</translation>
    </message>
    <message id="accountAppleBinding">
        <source>Apple ID</source>
        <translation>ID Apple</translation>
    </message>
    <message id="accountBound">
        <source>Bound</source>
        <translation>Đã liên kết</translation>
    </message>
    <message id="accountBind">
        <source>Bind</source>
        <translation>Liên kết</translation>
    </message>
    <message id="accountChangePassword">
        <source>Change Password</source>
        <translation>Đổi mật khẩu</translation>
    </message>
    <message id="accountDeleteAccount">
        <source>Delete Account</source>
        <translation>Xóa tài khoản</translation>
    </message>
    <message id="accountDeleteAccountDesc">
        <source>Your account, its sign-ins and its synced favorites and history are deleted from our servers. This cannot be undone.</source>
        <translation>Tài khoản, các cách đăng nhập cùng mục yêu thích và lịch sử đã đồng bộ sẽ bị xóa khỏi máy chủ của chúng tôi. Không thể hoàn tác.</translation>
    </message>
    <message id="accountDeleteAccountSuccess">
        <source>Your account has been deleted.</source>
        <translation>Tài khoản của bạn đã bị xóa.</translation>
    </message>
    <message id="accountDeleteAccountFailed">
        <source>The account could not be deleted</source>
        <translation>Không thể xóa tài khoản</translation>
    </message>
    <message id="accountBindRequireSocial">
        <source>An e-mail can be bound only to an account that signs in with Apple.</source>
        <translation>Chỉ có thể liên kết email với tài khoản đăng nhập bằng Apple.</translation>
    </message>
    <message id="accountEmailAlreadyBound">
        <source>An e-mail address is already bound to this account.</source>
        <translation>Tài khoản này đã liên kết một địa chỉ email.</translation>
    </message>
    <message id="accountAppleBindingInvalidResponse">
        <source>The sign-in did not return a usable identity.</source>
        <translation>Lần đăng nhập không trả về danh tính hợp lệ.</translation>
    </message>
    <message id="accountBindSuccess">
        <source>Bound successfully.</source>
        <translation>Liên kết thành công.</translation>
    </message>
    <message id="accountBindFailed">
        <source>Binding failed</source>
        <translation>Liên kết thất bại</translation>
    </message>
    <message id="accountChangePasswordNoEmail">
        <source>This account has no e-mail sign-in.</source>
        <translation>Tài khoản này không đăng nhập bằng email.</translation>
    </message>
    <message id="accountChangePasswordSuccess">
        <source>Your password has been changed.</source>
        <translation>Đã đổi mật khẩu.</translation>
    </message>
    <message id="accountChangePasswordFailed">
        <source>The password could not be changed</source>
        <translation>Không thể đổi mật khẩu</translation>
    </message>
    <message id="settingsSyncData">
        <source>Sync across devices</source>
        <translation>Đồng bộ giữa các thiết bị</translation>
    </message>
    <message id="settingsSyncDataDescription">
        <source>Keep favorites and watch history the same on every device you sign in on.</source>
        <translation>Giữ mục yêu thích và lịch sử xem giống nhau trên mọi thiết bị bạn đăng nhập.</translation>
    </message>
    <message id="commonSuccess">
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message id="commonLoading">
        <source>Loading…</source>
        <translation>Đang tải…</translation>
    </message>
    <message id="commonUnknown">
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
    <message id="languageTitle">
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="languageSystem">
        <source>System language</source>
        <translation>Ngôn ngữ hệ thống</translation>
    </message>
    <message id="languageChangeMessage">
        <source>The new language takes effect the next time you open the app.</source>
        <translation>Ngôn ngữ mới sẽ áp dụng vào lần mở ứng dụng tiếp theo.</translation>
    </message>
    <message id="backgroundPlaybackTitle">
        <source>Background playback</source>
        <translation>Phát trong nền</translation>
    </message>
    <message id="backgroundPlaybackDescription">
        <source>Keep playing in a small window when you switch away.</source>
        <translation>Tiếp tục phát trong cửa sổ nhỏ khi bạn chuyển sang nơi khác.</translation>
    </message>
    <message id="wifiOnlyDownloadTitle">
        <source>Download on Wi-Fi only</source>
        <translation>Chỉ tải qua Wi-Fi</translation>
    </message>
    <message id="wifiOnlyDownloadDescription">
        <source>Downloads wait while there is no Wi-Fi.</source>
        <translation>Tải xuống sẽ chờ khi không có Wi-Fi.</translation>
    </message>
    <message id="defaultResolutionTitle">
        <source>Default resolution</source>
        <translation>Độ phân giải mặc định</translation>
    </message>
    <message id="defaultResolutionDescription">
        <source>The quality episodes start in.</source>
        <translation>Chất lượng khi bắt đầu phát tập.</translation>
    </message>
    <message id="settingsShowRecommendTab">
        <source>Show the For You tab</source>
        <translation>Hiện tab Đề xuất</translation>
    </message>
    <message id="settingsShowRecommendTabDescription">
        <source>A feed of shows picked for you.</source>
        <translation>Nguồn phim được chọn riêng cho bạn.</translation>
    </message>
    <message id="privacyOptions">
        <source>Privacy options</source>
        <translation>Tùy chọn quyền riêng tư</translation>
    </message>
    <message id="profilePrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message id="profileTermsOfService">
        <source>Terms of Service</source>
        <translation>Điều khoản dịch vụ</translation>
    </message>
    <message id="profileClearCache">
        <source>Clear cache</source>
        <translation>Xóa bộ nhớ đệm</translation>
    </message>
    <message id="profileClearCacheTitle">
        <source>Clear cache?</source>
        <translation>Xóa bộ nhớ đệm?</translation>
    </message>
    <message id="profileClearCacheMessage">
        <source>Cached pages, pictures, translations, your search history and your watch history are removed; with sync on, the watch history goes from your other devices too. Downloads stay.</source>
        <translation>Trang, hình ảnh, bản dịch đã lưu đệm, lịch sử tìm kiếm và lịch sử xem sẽ bị xóa; khi bật đồng bộ, lịch sử xem trên các thiết bị khác của bạn cũng bị xóa. Nội dung tải xuống vẫn giữ lại.</translation>
    </message>
    <message id="profileClearCacheSuccess">
        <source>The cache has been cleared.</source>
        <translation>Đã xóa bộ nhớ đệm.</translation>
    </message>
    <message id="supportTitle">
        <source>Contact Support</source>
        <translation>Liên hệ hỗ trợ</translation>
    </message>
    <message id="supportSendEmail">
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message id="supportIssueType">
        <source>What is it about?</source>
        <translation>Bạn cần hỗ trợ về gì?</translation>
    </message>
    <message id="supportIssueDescription">
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message id="supportIssueDescriptionPlaceholder">
        <source>Tell us what happened…</source>
        <translation>Cho chúng tôi biết chuyện gì đã xảy ra…</translation>
    </message>
    <message id="supportIssueBug">
        <source>Bug</source>
        <translation>Lỗi</translation>
    </message>
    <message id="supportIssueFeature">
        <source>Suggestion</source>
        <translation>Góp ý</translation>
    </message>
    <message id="supportIssueAccount">
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message id="supportIssueVideo">
        <source>Playback</source>
        <translation>Phát video</translation>
    </message>
    <message id="supportIssueOther">
        <source>Other</source>
        <translation>Khác</translation>
    </message>
    <message id="supportIssueTypeRequired">
        <source>Please choose what it is about.</source>
        <translation>Vui lòng chọn chủ đề.</translation>
    </message>
    <message id="supportIssueDescriptionRequired">
        <source>Please describe the problem.</source>
        <translation>Vui lòng mô tả vấn đề.</translation>
    </message>
    <message id="supportSystemError">
        <source>Support mail is not available right now.</source>
        <translation>Hiện không thể gửi email hỗ trợ.</translation>
    </message>
    <message id="supportEmailUrlEncodeFailed">
        <source>The mail could not be prepared.</source>
        <translation>Không thể soạn email.</translation>
    </message>
    <message id="supportEmailInvalidUrl">
        <source>The mail could not be prepared.</source>
        <translation>Không thể soạn email.</translation>
    </message>
    <message id="supportEmailCannotOpen">
        <source>No mail program could open the message.</source>
        <translation>Không có ứng dụng email nào mở được thư.</translation>
    </message>
    <message id="emailSupportRequest">
        <source>Support request</source>
        <translation>Yêu cầu hỗ trợ</translation>
    </message>
    <message id="emailIssueType">
        <source>Issue type</source>
        <translation>Loại vấn đề</translation>
    </message>
    <message id="emailIssueDescription">
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message id="emailVideoInfo">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="emailVideoTitle">
        <source>Title</source>
        <translation>Tiêu đề</translation>
    </message>
    <message id="emailEpisodeNumber">
        <source>Episode</source>
        <translation>Tập</translation>
    </message>
    <message id="emailUserInfo">
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message id="emailUserId">
        <source>User ID</source>
        <translation>ID người dùng</translation>
    </message>
    <message id="emailUsername">
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message id="emailEmail">
        <source>E-mail</source>
        <translation>Email</translation>
    </message>
    <message id="emailUserNotLoggedIn">
        <source>Not signed in</source>
        <translation>Chưa đăng nhập</translation>
    </message>
    <message id="emailNetworkInfo">
        <source>Network</source>
        <translation>Mạng</translation>
    </message>
    <message id="emailNetworkType">
        <source>Connection</source>
        <translation>Kết nối</translation>
    </message>
    <message id="emailCarrier">
        <source>Carrier</source>
        <translation>Nhà mạng</translation>
    </message>
    <message id="emailPublicIP">
        <source>Public IP</source>
        <translation>IP công khai</translation>
    </message>
    <message id="emailUnableToFetch">
        <source>Unavailable</source>
        <translation>Không có</translation>
    </message>
    <message id="emailMobile">
        <source>Mobile data</source>
        <translation>Dữ liệu di động</translation>
    </message>
    <message id="emailWifi">
        <source>Wi-Fi or wired</source>
        <translation>Wi-Fi hoặc có dây</translation>
    </message>
    <message id="emailNone">
        <source>Offline</source>
        <translation>Ngoại tuyến</translation>
    </message>
    <message id="emailDeviceInfo">
        <source>Device</source>
        <translation>Thiết bị</translation>
    </message>
    <message id="emailDeviceModel">
        <source>Architecture</source>
        <translation>Kiến trúc</translation>
    </message>
    <message id="emailSystemVersion">
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message id="emailDeviceName">
        <source>Device name</source>
        <translation>Tên thiết bị</translation>
    </message>
    <message id="emailDeviceId">
        <source>Device ID</source>
        <translation>ID thiết bị</translation>
    </message>
    <message id="emailLanguage">
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="emailTimezone">
        <source>Time zone</source>
        <translation>Múi giờ</translation>
    </message>
    <message id="emailCacheSize">
        <source>Cache size</source>
        <translation>Dung lượng bộ nhớ đệm</translation>
    </message>
</context>
</TS>
