#pragma once

#include "platform/core/Publisher.h"
#include "platform/ui/ViewController.h"

#include <functional>

namespace corvale {

class ActivityIndicatorView;
class Button;
class CountdownButtonHelper;
class ScrollView;
class TextField;

// Adds an e-mail sign-in to the signed-in account: the address, a code sent to it, a password twice; the request
// proves the account with the platform sign-in token the opener just obtained. GUI thread only.
class EmailBindViewController final : public ViewController {
    Q_OBJECT
public:
    explicit EmailBindViewController(const QString& authToken, QWidget* parent = nullptr);
    ~EmailBindViewController() override;

    // Called with true after a successful binding (never with false).
    std::function<void(bool)> completion;

    [[nodiscard]] TextField* emailTextField() const { return emailTextField_; }
    [[nodiscard]] TextField* codeTextField() const { return codeTextField_; }
    [[nodiscard]] Button* sendCodeButton() const { return sendCodeButton_; }
    [[nodiscard]] TextField* passwordTextField() const { return passwordTextField_; }
    [[nodiscard]] TextField* confirmPasswordTextField() const { return confirmPasswordTextField_; }
    [[nodiscard]] Button* bindButton() const { return bindButton_; }

    void sendCodeTapped();
    void bindTapped();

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
    QString authToken_;
    ScrollView* scrollView_;
    TextField* emailTextField_;
    TextField* codeTextField_;
    Button* sendCodeButton_;
    TextField* passwordTextField_;
    TextField* confirmPasswordTextField_;
    Button* bindButton_;
    ActivityIndicatorView* activityIndicator_;
};

} // namespace corvale
