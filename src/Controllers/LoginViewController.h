#pragma once

#include "platform/core/Publisher.h"
#include "platform/ui/ViewController.h"

#include <QVariantMap>

class QTimer;

namespace corvale {

class ActivityIndicatorView;
class Button;
class Error;
class Label;
class ScrollView;
class TextField;

enum class LoginMode { login, register_, forgotPassword };

// The one sign-in screen: sign in with e-mail and password (platform sign-in beside it), register with a code sent
// by e-mail, or reset a forgotten password with such a code. Each mode keeps its own fields. A sign-in or a
// registration hands the session to UserService and closes the screen; a reset returns to sign-in. Shown as the root
// of its own navigation controller, full screen. GUI thread only.
class LoginViewController final : public ViewController {
    Q_OBJECT
public:
    static constexpr int codeCountdownSeconds = 60;

    explicit LoginViewController(QWidget* parent = nullptr);
    ~LoginViewController() override;

    [[nodiscard]] LoginMode currentMode() const { return currentMode_; }
    [[nodiscard]] Label* titleLabel() const { return titleLabel_; }
    [[nodiscard]] ScrollView* scrollView() const { return scrollView_; }
    [[nodiscard]] TextField* emailTextField() const { return emailTextField_; }
    [[nodiscard]] TextField* passwordTextField() const { return passwordTextField_; }
    [[nodiscard]] TextField* registerEmailTextField() const { return registerEmailTextField_; }
    [[nodiscard]] TextField* verificationCodeTextField() const { return verificationCodeTextField_; }
    [[nodiscard]] Button* sendCodeButton() const { return sendCodeButton_; }
    [[nodiscard]] TextField* registerPasswordTextField() const { return registerPasswordTextField_; }
    [[nodiscard]] TextField* confirmPasswordTextField() const { return confirmPasswordTextField_; }
    [[nodiscard]] TextField* forgotEmailTextField() const { return forgotEmailTextField_; }
    [[nodiscard]] TextField* forgotCodeTextField() const { return forgotCodeTextField_; }
    [[nodiscard]] Button* sendForgotCodeButton() const { return sendForgotCodeButton_; }
    [[nodiscard]] TextField* newPasswordTextField() const { return newPasswordTextField_; }
    [[nodiscard]] TextField* confirmNewPasswordTextField() const { return confirmNewPasswordTextField_; }
    [[nodiscard]] Button* primaryButton() const { return primaryButton_; }
    [[nodiscard]] Button* forgotPasswordButton() const { return forgotPasswordButton_; }
    [[nodiscard]] Button* appleLoginButton() const { return appleLoginButton_; }
    [[nodiscard]] Button* switchModeButton() const { return switchModeButton_; }
    [[nodiscard]] ActivityIndicatorView* activityIndicator() const { return activityIndicator_; }
    // Seconds left on a send button's countdown (0 when it is not counting).
    [[nodiscard]] int countdownRemaining(const Button* button) const;

    // The actions of the screen's controls.
    void closeTapped();
    void primaryButtonTapped();
    void forgotPasswordTapped();
    void appleLoginTapped();
    void switchModeTapped();
    void sendCodeTapped();
    void sendForgotCodeTapped();
    // Advances the countdown of `button` by one second (the timer's tick).
    void updateCountdown(Button* button);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    struct Countdown {
        QTimer* timer = nullptr;
        int remaining = 0;
    };

    void setupUI();
    void setupActions();
    void updateLayoutForMode();
    [[nodiscard]] static qreal codeButtonWidth(Button* button, qreal usual);
    void performLogin();
    void performRegister();
    void signInThrough(const Publisher<QVariantMap>& request);
    void performPasswordReset();
    void sendVerificationCode(int useType);
    void performAppleSignIn();
    void handleAuthSuccess(const QVariantMap& response);
    void showAlert(const QString& message, std::function<void()> handler = {});
    void startCountdown(Button* button);
    void setBusy(bool busy);
    [[nodiscard]] Countdown& countdownFor(const Button* button);
    [[nodiscard]] QList<QWidget*> controlsOfMode(LoginMode mode) const;
    [[nodiscard]] QString sendButtonTitle(const Button* button) const;

    CancellableSet cancellables_;
    // A session was taken and the screen is closing.
    bool signedIn_ = false;
    LoginMode currentMode_ = LoginMode::login;
    ScrollView* scrollView_ = nullptr;
    Label* titleLabel_ = nullptr;
    TextField* emailTextField_ = nullptr;
    TextField* passwordTextField_ = nullptr;
    TextField* registerEmailTextField_ = nullptr;
    TextField* verificationCodeTextField_ = nullptr;
    Button* sendCodeButton_ = nullptr;
    TextField* registerPasswordTextField_ = nullptr;
    TextField* confirmPasswordTextField_ = nullptr;
    TextField* forgotEmailTextField_ = nullptr;
    TextField* forgotCodeTextField_ = nullptr;
    Button* sendForgotCodeButton_ = nullptr;
    TextField* newPasswordTextField_ = nullptr;
    TextField* confirmNewPasswordTextField_ = nullptr;
    Button* primaryButton_ = nullptr;
    Button* forgotPasswordButton_ = nullptr;
    Button* appleLoginButton_ = nullptr;
    Button* switchModeButton_ = nullptr;
    ActivityIndicatorView* activityIndicator_ = nullptr;
    // One countdown per send button: a registration code and a reset code sent one after the other each count down
    // on their own button and each button comes back.
    Countdown registerCountdown_;
    Countdown resetCountdown_;
};

} // namespace corvale
