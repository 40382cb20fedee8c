#include "Controllers/EmailBindViewController.h"

#include "Controllers/AccountForm.h"
#include "Controllers/MessageAlert.h"
#include "Networking/APIService.h"
#include "Services/CredentialRules.h"
#include "Views/Base/CodeSentMessage.h"
#include "Views/Base/CountdownButtonHelper.h"
#include "platform/core/Localization.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SystemColor.h"

#include <QPointer>
#include <QTextBoundaryFinder>

namespace corvale {

namespace {

int bindPasswordLength(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace

EmailBindViewController::EmailBindViewController(const QString& authToken, QWidget* parent)
    : ViewController(parent)
    , authToken_(authToken)
    , scrollView_(new ScrollView(this)) {
    using KT = TextField::KeyboardType;
    QWidget* content = scrollView_->contentView();
    emailTextField_ =
        AccountForm::makeIconTextField(content, "authEmail", QStringLiteral("envelope"), KT::emailAddress, false);
    codeTextField_ = AccountForm::makeIconTextField(content, "authVerificationCode", QStringLiteral("message"),
                                                    KT::numberPad, false);
    sendCodeButton_ = AccountForm::makeSendButton(content);
    passwordTextField_ =
        AccountForm::makeIconTextField(content, "authPassword", QStringLiteral("lock"), KT::standard, true);
    confirmPasswordTextField_ =
        AccountForm::makeIconTextField(content, "authConfirmPassword", QStringLiteral("lock"), KT::standard, true);
    bindButton_ = AccountForm::makeSubmitButton(this, Localization::text("accountBind"));
    activityIndicator_ = new ActivityIndicatorView(ActivityIndicatorView::Style::medium, this);
    activityIndicator_->setHidesWhenStopped(true);
}

EmailBindViewController::~EmailBindViewController() = default;

void EmailBindViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setupUI();
}

void EmailBindViewController::setupUI() {
    setTitle(Localization::text("accountEmailBinding"));
    setBackgroundColor(SystemColor::systemBackground());
    countdownHelper_ = new CountdownButtonHelper(sendCodeButton_, this);
    connect(sendCodeButton_, &Button::clicked, this, &EmailBindViewController::sendCodeTapped);
    connect(bindButton_, &Button::clicked, this, &EmailBindViewController::bindTapped);
}

void EmailBindViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    const QMarginsF safe = safeAreaInsets();
    AccountForm::layout({scrollView_, emailTextField_, codeTextField_, sendCodeButton_, passwordTextField_,
                         confirmPasswordTextField_, bindButton_},
                        bounds().adjusted(0, safe.top(), 0, -safe.bottom()));
    const QSizeF spinner = activityIndicator_->sizeHint();
    activityIndicator_->setFrame(
        QRectF(QPointF((width() - spinner.width()) / 2, (height() - spinner.height()) / 2), spinner));
    activityIndicator_->raise();
}

void EmailBindViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (countdownHelper_ && countdownHelper_->timer() && countdownHelper_->timer()->isActive())
        countdownHelper_->stopCountdown();
}

void EmailBindViewController::sendCodeTapped() {
    if (isSendingCode_)
        return;
    const QString email = emailTextField_->text().trimmed();
    if (email.isEmpty())
        return showAlert(Localization::text("validationEmailEmpty"));
    if (!CredentialRules::isValidEmail(email))
        return showAlert(Localization::text("validationEmailFormat"));
    isSendingCode_ = true;
    activityIndicator_->startAnimating();
    QPointer<EmailBindViewController> self(this);
    APIService::shared()
        .sendEmailCode(email, 3)
        .sink(
            [self, email](const Completion& completion) {
                if (!self)
                    return;
                self->isSendingCode_ = false;
                self->activityIndicator_->stopAnimating();
                if (completion.isFailure()) {
                    self->showAlert(Localization::text("authSendCodeFailed") + QStringLiteral(": ") +
                                    completion.error->localizedDescription());
                    return;
                }
                self->showAlert(makeCodeSentMessage(email));
                self->countdownHelper_->startCountdown([] {});
            },
            [](const QVariantMap&) {})
        .store(cancellables_);
}

void EmailBindViewController::bindTapped() {
    if (!bindButton_->isEnabled())
        return;
    const QString email = emailTextField_->text().trimmed();
    const QString code = codeTextField_->text().trimmed();
    const QString password = passwordTextField_->text();
    if (email.isEmpty())
        return showAlert(Localization::text("validationEmailEmpty"));
    if (!CredentialRules::isValidEmail(email))
        return showAlert(Localization::text("validationEmailFormat"));
    if (code.isEmpty())
        return showAlert(Localization::text("validationCodeEmpty"));
    if (password.isEmpty())
        return showAlert(Localization::text("validationPasswordEmpty"));
    if (bindPasswordLength(password) < 8)
        return showAlert(Localization::text("validationPasswordLength"));
    if (confirmPasswordTextField_->text() != password)
        return showAlert(Localization::text("validationPasswordMismatch"));
    activityIndicator_->startAnimating();
    bindButton_->setEnabled(false);
    QPointer<EmailBindViewController> self(this);
    APIService::shared()
        .request(QStringLiteral("/qorn/user/bind/auth"), HTTPMethod::POST,
                 {{QStringLiteral("auth_type"), 4},
                  {QStringLiteral("auth_token"), authToken_},
                  {QStringLiteral("email"), email},
                  {QStringLiteral("code"), code},
                  {QStringLiteral("password"), password}})
        .sink(
            [self](const Completion& completion) {
                if (!self)
                    return;
                self->activityIndicator_->stopAnimating();
                self->bindButton_->setEnabled(true);
                if (completion.isFailure())
                    self->showAlert(Localization::text("accountBindFailed") + QStringLiteral(": ") +
                                    completion.error->localizedDescription());
            },
            [self](const QVariantMap&) {
                if (!self)
                    return;
                self->showAlert(Localization::text("accountBindSuccess"), [self] {
                    if (!self)
                        return;
                    if (self->completion)
                        self->completion(true);
                    if (auto* nav = self->navigationController())
                        nav->popViewController(true);
                });
            })
        .store(cancellables_);
}

void EmailBindViewController::showAlert(const QString& message, std::function<void()> handler) {
    presentMessageAlert(this, message, std::move(handler));
}

} // namespace corvale
