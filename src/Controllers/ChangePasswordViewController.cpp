/*
 * Runs a form that asks the API for an e-mailed code and then submits that code with a new
 * password through resetPassword. The constructor creates the widgets, while setupUI, called from
 * viewDidLoad, connects their signals and creates the countdown helper, so the send-code path
 * needs the view to have loaded. Both requests share one spinner and keep their subscriptions in
 * cancellables_. Their callbacks reach the screen through a QPointer and do nothing once it is
 * gone.
 */
#include "Controllers/ChangePasswordViewController.h"

#include "Controllers/AccountForm.h"
#include "Controllers/MessageAlert.h"
#include "Networking/APIService.h"
#include "Services/CredentialRules.h"
#include "Views/Base/CodeSentMessage.h"
#include "Views/Base/CountdownButtonHelper.h"
#include "Views/Base/ValidationUtils.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SystemColor.h"

#include <QPointer>

namespace corvale {

// The fields and the send-code button are children of the scroll view's content, whereas the
// submit button and the spinner belong to the screen itself. No signal is connected yet, so taps
// have no effect until setupUI has run.
ChangePasswordViewController::ChangePasswordViewController(const QString& email, QWidget* parent)
    : ViewController(parent)
    , email_(email)
    , scrollView_(new ScrollView(this)) {
    using KT = TextField::KeyboardType;
    QWidget* content = scrollView_->contentView();
    emailTextField_ =
        AccountForm::makeIconTextField(content, "authEmail", QStringLiteral("envelope"), KT::emailAddress, false);
    codeTextField_ = AccountForm::makeIconTextField(content, "authVerificationCode", QStringLiteral("message"),
                                                    KT::numberPad, false);
    sendCodeButton_ = AccountForm::makeSendButton(content);
    passwordTextField_ =
        AccountForm::makeIconTextField(content, "authNewPassword", QStringLiteral("lock"), KT::standard, true);
    confirmPasswordTextField_ =
        AccountForm::makeIconTextField(content, "authConfirmNewPassword", QStringLiteral("lock"), KT::standard, true);
    submitButton_ = AccountForm::makeSubmitButton(this, Localization::text("accountChangePassword"));
    activityIndicator_ = new ActivityIndicatorView(ActivityIndicatorView::Style::medium, this);
    activityIndicator_->setHidesWhenStopped(true);
}

ChangePasswordViewController::~ChangePasswordViewController() = default;

void ChangePasswordViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setupUI();
}

void ChangePasswordViewController::setupUI() {
    setTitle(Localization::text("accountChangePassword"));
    setBackgroundColor(SystemColor::systemBackground());
    scrollView_->setScrollEnabled(false);
    scrollView_->setBounces(false);
    // Only the display is masked; both requests take the full address from email_ and not from
    // this field.
    emailTextField_->setText(ValidationUtils::maskEmail(email_));
    emailTextField_->setEditable(false);
    emailTextField_->setTextColor(SystemColor::secondaryLabel());
    countdownHelper_ = new CountdownButtonHelper(sendCodeButton_, this);
    connect(sendCodeButton_, &Button::clicked, this, &ChangePasswordViewController::sendCodeTapped);
    connect(submitButton_, &Button::clicked, this, &ChangePasswordViewController::submitTapped);
    connect(passwordTextField_, &TextField::returnPressed, confirmPasswordTextField_, &TextField::becomeFirstResponder);
    connect(confirmPasswordTextField_, &TextField::returnPressed, this, &ChangePasswordViewController::submitTapped);
}

void ChangePasswordViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    // The form gets the area between the top and bottom insets: with a height of 800 and insets of
    // 44 and 34 it starts at y 44 and is 722 high.
    const QMarginsF safe = safeAreaInsets();
    AccountForm::layout({scrollView_, emailTextField_, codeTextField_, sendCodeButton_, passwordTextField_,
                         confirmPasswordTextField_, submitButton_},
                        bounds().adjusted(0, safe.top(), 0, -safe.bottom()));
    const QSizeF spinner = activityIndicator_->sizeHint();
    activityIndicator_->setFrame(
        QRectF(QPointF((width() - spinner.width()) / 2, (height() - spinner.height()) / 2), spinner));
    activityIndicator_->raise();
}

void ChangePasswordViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    // The helper is null until setupUI has run, and its timer is checked as well, so leaving the
    // screen without a running countdown stops nothing.
    if (countdownHelper_ && countdownHelper_->timer() && countdownHelper_->timer()->isActive())
        countdownHelper_->stopCountdown();
}

void ChangePasswordViewController::sendCodeTapped() {
    // Taps are ignored while a request is pending, so a quick double tap asks for one code.
    if (isSendingCode_)
        return;
    isSendingCode_ = true;
    activityIndicator_->startAnimating();
    Log::line(QStringLiteral("🔄 [ChangePassword] 发送验证码到 ") + maskedEmailForLog(email_));
    QPointer<ChangePasswordViewController> self(this);
    const QString email = email_;
    APIService::shared()
        .sendEmailCode(email, 2)
        .sink(
            [self, email](const Completion& completion) {
                if (!self)
                    return;
                // Cleared before the outcome is examined, so a failed request can be repeated.
                self->isSendingCode_ = false;
                self->activityIndicator_->stopAnimating();
                if (completion.isFailure()) {
                    self->showAlert(Localization::text("authSendCodeFailed") + QStringLiteral(": ") +
                                    CredentialRules::errorMessage(*completion.error));
                    return;
                }
                self->showAlert(makeCodeSentMessage(email));
                // The countdown belongs to the success path; a failure has already returned above
                // and starts none.
                self->countdownHelper_->startCountdown([] {});
            },
            [](const QVariantMap&) {})
        .store(cancellables_);
}

void ChangePasswordViewController::submitTapped() {
    // The button's enabled state doubles as the in-flight flag. The return key in the confirmation
    // field calls this method directly, so without the check it could send a second reset while
    // the first is pending.
    if (!submitButton_->isEnabled())
        return;
    // Surrounding whitespace is dropped from the code, so " 1234 " is sent as "1234". The password
    // is taken exactly as typed, because a space in it counts.
    const QString code = codeTextField_->text().trimmed();
    const QString password = passwordTextField_->text();
    if (code.isEmpty())
        return showAlert(Localization::text("validationCodeEmpty"));
    if (password.isEmpty())
        return showAlert(Localization::text("validationPasswordEmpty"));
    if (const auto problem = CredentialRules::validatePassword(password))
        return showAlert(*problem);
    if (confirmPasswordTextField_->text() != password)
        return showAlert(Localization::text("validationPasswordMismatch"));
    activityIndicator_->startAnimating();
    submitButton_->setEnabled(false);
    QPointer<ChangePasswordViewController> self(this);
    APIService::shared()
        .resetPassword(email_, code, password)
        .sink(
            [self](const Completion& completion) {
                if (!self)
                    return;
                // This callback restores the form for success and failure alike and reports only
                // the failure; the success message comes from the value callback below.
                self->activityIndicator_->stopAnimating();
                self->submitButton_->setEnabled(true);
                if (completion.isFailure())
                    self->showAlert(Localization::text("accountChangePasswordFailed") + QStringLiteral(": ") +
                                    CredentialRules::errorMessage(*completion.error));
            },
            [self](const QVariantMap&) {
                if (!self)
                    return;
                // The pop is the alert's handler, so the message is not torn down with the screen.
                // The screen is checked again because it may be gone by the time the handler runs.
                self->showAlert(Localization::text("accountChangePasswordSuccess"), [self] {
                    if (self && self->navigationController())
                        self->navigationController()->popViewController(true);
                });
            })
        .store(cancellables_);
}

void ChangePasswordViewController::showAlert(const QString& message, std::function<void()> handler) {
    presentMessageAlert(this, message, std::move(handler));
}

} // namespace corvale
