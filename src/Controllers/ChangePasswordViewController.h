#pragma once

#include "platform/core/Publisher.h"
#include "platform/ui/ViewController.h"

namespace corvale {

class ActivityIndicatorView;
class Button;
class CountdownButtonHelper;
class ScrollView;
class TextField;

// A new password for the account's e-mail sign-in: a code sent to the account's (fixed) address, the new password
// twice, then the same reset the sign-in screen uses. Pops itself after success. GUI thread only.
class ChangePasswordViewController final : public ViewController {
    Q_OBJECT
public:
    explicit ChangePasswordViewController(const QString& email, QWidget* parent = nullptr);
    ~ChangePasswordViewController() override;

    [[nodiscard]] TextField* emailTextField() const { return emailTextField_; }
    [[nodiscard]] TextField* codeTextField() const { return codeTextField_; }
    [[nodiscard]] Button* sendCodeButton() const { return sendCodeButton_; }
    [[nodiscard]] TextField* passwordTextField() const { return passwordTextField_; }
    [[nodiscard]] TextField* confirmPasswordTextField() const { return confirmPasswordTextField_; }
    [[nodiscard]] Button* submitButton() const { return submitButton_; }
    [[nodiscard]] bool isSendingCode() const { return isSendingCode_; }
    [[nodiscard]] CountdownButtonHelper* countdownHelper() const { return countdownHelper_; }

    void sendCodeTapped();
    void submitTapped();

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewDidDisappear(bool animated) override;

private:
    void setupUI();
    void showAlert(const QString& message, std::function<void()> handler = {});

    CancellableSet cancellables_;
    CountdownButtonHelper* countdownHelper_ = nullptr;
    bool isSendingCode_ = false;
    QString email_;
    ScrollView* scrollView_;
    TextField* emailTextField_;
    TextField* codeTextField_;
    Button* sendCodeButton_;
    TextField* passwordTextField_;
    TextField* confirmPasswordTextField_;
    Button* submitButton_;
    ActivityIndicatorView* activityIndicator_;
};

} // namespace corvale
