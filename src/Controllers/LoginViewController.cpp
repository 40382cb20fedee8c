#include "Controllers/LoginViewController.h"

#include "Controllers/MessageAlert.h"
#include "Models/UserInfo.h"
#include "Networking/APIService.h"
#include "Services/CredentialRules.h"
#include "Services/UserService.h"
#include "Views/Base/CodeSentMessage.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/sdk/PlatformSignIn.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SystemColor.h"
#include "platform/ui/TextField.h"

#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace corvale {

namespace {

constexpr qreal kLoginFieldHeight = 50;
constexpr qreal kLoginSideInset = 20;

TextField* makeLoginField(QWidget* parent, const char* placeholderKey, TextField::KeyboardType keyboard, bool secure) {
    auto* field = new TextField(parent);
    field->setPlaceholder(Localization::text(placeholderKey));
    field->setSecureTextEntry(secure);
    field->setKeyboardType(keyboard);
    field->setBackgroundColor(SystemColor::systemGray6());
    field->setCornerRadius(12);
    field->setLeadingPadding(12);
    return field;
}

Button* makeFilledButton(QWidget* parent, const QString& title, const QFont& font) {
    auto* button = new Button(parent);
    button->setTitle(title);
    button->setTitleFont(font);
    button->setTitleColor(QColor(Qt::white));
    button->setBackgroundColor(SystemColor::systemBlue());
    button->setCornerRadius(12);
    return button;
}

Button* makeTextButton(QWidget* parent, const QString& title) {
    auto* button = new Button(parent);
    button->setTitle(title);
    button->setTitleFont(Font::system(14));
    button->setTitleColor(SystemColor::systemBlue());
    return button;
}

} // namespace

LoginViewController::LoginViewController(QWidget* parent)
    : ViewController(parent)
    , scrollView_(new ScrollView(this))
    , titleLabel_(new Label(scrollView_->contentView()))
    , activityIndicator_(new ActivityIndicatorView(ActivityIndicatorView::Style::medium, scrollView_->contentView())) {
    titleLabel_->setFont(Font::system(28, Font::Weight::bold));
    titleLabel_->setAlignment(Qt::AlignCenter);
    titleLabel_->setTextColor(SystemColor::label());
    activityIndicator_->setHidesWhenStopped(true);
    registerCountdown_.timer = new QTimer(this);
    resetCountdown_.timer = new QTimer(this);
}

LoginViewController::~LoginViewController() = default;

void LoginViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setupUI();
    setupActions();
    updateLayoutForMode();
}

void LoginViewController::setupUI() {
    setBackgroundColor(SystemColor::systemBackground());
    QPointer<LoginViewController> self(this);
    auto* close = new BarButtonItem(Image::systemNamed(QStringLiteral("xmark")), [self] {
        if (self)
            self->closeTapped();
    });
    navigationItem()->setLeftBarButtonItem(close);

    QWidget* content = scrollView_->contentView();
    using KT = TextField::KeyboardType;
    emailTextField_ = makeLoginField(content, "authEmail", KT::emailAddress, false);
    emailTextField_->setObjectName(QStringLiteral("loginEmailField"));
    passwordTextField_ = makeLoginField(content, "authPassword", KT::standard, true);
    passwordTextField_->setObjectName(QStringLiteral("loginPasswordField"));
    registerEmailTextField_ = makeLoginField(content, "authEmail", KT::emailAddress, false);
    registerEmailTextField_->setObjectName(QStringLiteral("registerEmailField"));
    verificationCodeTextField_ = makeLoginField(content, "authVerificationCode", KT::numberPad, false);
    verificationCodeTextField_->setObjectName(QStringLiteral("registerCodeField"));
    sendCodeButton_ = makeFilledButton(content, Localization::text("authSend"), Font::system(14, Font::Weight::medium));
    sendCodeButton_->setObjectName(QStringLiteral("registerSendCodeButton"));
    registerPasswordTextField_ = makeLoginField(content, "authPassword", KT::standard, true);
    registerPasswordTextField_->setObjectName(QStringLiteral("registerPasswordField"));
    confirmPasswordTextField_ = makeLoginField(content, "authConfirmPassword", KT::standard, true);
    confirmPasswordTextField_->setObjectName(QStringLiteral("registerConfirmPasswordField"));
    forgotEmailTextField_ = makeLoginField(content, "authEmail", KT::emailAddress, false);
    forgotCodeTextField_ = makeLoginField(content, "authVerificationCode", KT::numberPad, false);
    sendForgotCodeButton_ =
        makeFilledButton(content, Localization::text("authSendCode"), Font::system(14, Font::Weight::medium));
    newPasswordTextField_ = makeLoginField(content, "authNewPassword", KT::standard, true);
    confirmNewPasswordTextField_ = makeLoginField(content, "authConfirmNewPassword", KT::standard, true);
    primaryButton_ = makeFilledButton(content, QString(), Font::system(16, Font::Weight::semibold));
    primaryButton_->setObjectName(QStringLiteral("loginPrimaryButton"));
    forgotPasswordButton_ = makeTextButton(content, Localization::text("authForgotPassword"));

    appleLoginButton_ = new Button(content);
    appleLoginButton_->setTitle(Localization::text("authAppleLogin"));
    appleLoginButton_->setTitleFont(Font::system(16, Font::Weight::semibold));
    appleLoginButton_->setImage(Image::systemNamed(QStringLiteral("apple.logo"), 18));
    const DynamicColor appleBackground(QColor(Qt::black), QColor(Qt::white));
    const DynamicColor appleForeground(QColor(Qt::white), QColor(Qt::black));
    appleLoginButton_->setBackgroundColor(appleBackground);
    appleLoginButton_->setTitleColor(appleForeground);
    appleLoginButton_->setTintColor(appleForeground);
    appleLoginButton_->setCornerRadius(12);
    appleLoginButton_->setShadow({QColor(Qt::black), QPointF(0, 2), 4, 0.2});

    switchModeButton_ = makeTextButton(content, QString());
    switchModeButton_->setObjectName(QStringLiteral("loginSwitchModeButton"));
    activityIndicator_->raise();
}

void LoginViewController::setupActions() {
    connect(primaryButton_, &Button::clicked, this, &LoginViewController::primaryButtonTapped);
    connect(forgotPasswordButton_, &Button::clicked, this, &LoginViewController::forgotPasswordTapped);
    connect(appleLoginButton_, &Button::clicked, this, &LoginViewController::appleLoginTapped);
    connect(switchModeButton_, &Button::clicked, this, &LoginViewController::switchModeTapped);
    connect(sendCodeButton_, &Button::clicked, this, &LoginViewController::sendCodeTapped);
    connect(sendForgotCodeButton_, &Button::clicked, this, &LoginViewController::sendForgotCodeTapped);
    // The press effect of the platform button: it sinks a little while held.
    connect(appleLoginButton_, &Button::touchDown, this, [this] {
        auto shadow = appleLoginButton_->shadow();
        shadow.opacity = 0.1;
        appleLoginButton_->setShadow(shadow);
    });
    connect(appleLoginButton_, &Button::touchUp, this, [this] {
        auto shadow = appleLoginButton_->shadow();
        shadow.opacity = 0.2;
        appleLoginButton_->setShadow(shadow);
    });
    connect(registerCountdown_.timer, &QTimer::timeout, this, [this] { updateCountdown(sendCodeButton_); });
    connect(resetCountdown_.timer, &QTimer::timeout, this, [this] { updateCountdown(sendForgotCodeButton_); });
    // Return in the last field of a mode submits it, as the primary button would.
    for (auto* field : {passwordTextField_, confirmPasswordTextField_, confirmNewPasswordTextField_})
        connect(field, &TextField::returnPressed, this, &LoginViewController::primaryButtonTapped);
}

QList<QWidget*> LoginViewController::controlsOfMode(LoginMode mode) const {
    switch (mode) {
    case LoginMode::login:
        return {emailTextField_, passwordTextField_, forgotPasswordButton_,
                primaryButton_,  appleLoginButton_,  switchModeButton_};
    case LoginMode::register_:
        return {registerEmailTextField_,    verificationCodeTextField_, sendCodeButton_,
                registerPasswordTextField_, confirmPasswordTextField_,  primaryButton_,
                switchModeButton_};
    case LoginMode::forgotPassword:
        return {forgotEmailTextField_,        forgotCodeTextField_, sendForgotCodeButton_, newPasswordTextField_,
                confirmNewPasswordTextField_, primaryButton_,       switchModeButton_};
    }
    return {};
}

void LoginViewController::updateLayoutForMode() {
    for (auto mode : {LoginMode::login, LoginMode::register_, LoginMode::forgotPassword})
        for (auto* control : controlsOfMode(mode))
            control->hide();
    switch (currentMode_) {
    case LoginMode::login:
        titleLabel_->setText(Localization::text("authLogin"));
        primaryButton_->setTitle(Localization::text("authLogin"));
        switchModeButton_->setTitle(Localization::text("authNoAccount") + QLatin1Char(' ') +
                                    Localization::text("authRegister"));
        break;
    case LoginMode::register_:
        titleLabel_->setText(Localization::text("authRegister"));
        primaryButton_->setTitle(Localization::text("authRegister"));
        switchModeButton_->setTitle(Localization::text("authHasAccount") + QLatin1Char(' ') +
                                    Localization::text("authLogin"));
        break;
    case LoginMode::forgotPassword:
        titleLabel_->setText(Localization::text("authResetPassword"));
        primaryButton_->setTitle(Localization::text("authResetPassword"));
        switchModeButton_->setTitle(Localization::text("authBackToLogin"));
        break;
    }
    for (auto* control : controlsOfMode(currentMode_))
        control->show();
    viewDidLayoutSubviews();
}

// The send-code buttons keep their usual width unless their title needs more ("Code senden" in German).
qreal LoginViewController::codeButtonWidth(Button* button, qreal usual) {
    return std::max(usual, std::ceil(button->sizeHint().width()));
}

void LoginViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    // A frame given before the screen is first shown (as the root of a window) comes before its fields exist; the
    // screen lays itself out again once they are built.
    if (!isViewLoaded()) {
        return;
    }
    const QRectF area = bounds().adjusted(0, safeAreaInsets().top(), 0, 0);
    scrollView_->setFrame(area);
    const qreal width = area.width();
    const qreal fieldWidth = qMax<qreal>(0, width - 2 * kLoginSideInset);
    titleLabel_->setFrame(QRectF(kLoginSideInset, 30, fieldWidth, 36));
    qreal y = titleLabel_->frame().bottom() + 40;
    const auto place = [&](QWidget* w, qreal gap) {
        y += gap;
        static_cast<View*>(w)->setFrame(QRectF(kLoginSideInset, y, fieldWidth, kLoginFieldHeight));
        y += kLoginFieldHeight;
    };
    const auto placeCodeRow = [&](TextField* field, Button* button, qreal buttonWidth) {
        y += 16;
        button->setFrame(QRectF(kLoginSideInset + fieldWidth - buttonWidth, y, buttonWidth, kLoginFieldHeight));
        field->setFrame(QRectF(kLoginSideInset, y, qMax<qreal>(0, fieldWidth - buttonWidth - 12), kLoginFieldHeight));
        y += kLoginFieldHeight;
    };
    const auto placeNatural = [&](Button* button, qreal gap, Qt::Alignment alignment) {
        y += gap;
        const QSizeF size = button->sizeHint();
        const qreal x =
            alignment == Qt::AlignRight ? kLoginSideInset + fieldWidth - size.width() : (width - size.width()) / 2;
        button->setFrame(QRectF(x, y, size.width(), size.height()));
        y += size.height();
    };
    switch (currentMode_) {
    case LoginMode::login:
        place(emailTextField_, 0);
        place(passwordTextField_, 16);
        placeNatural(forgotPasswordButton_, 8, Qt::AlignRight);
        place(primaryButton_, 24);
        place(appleLoginButton_, 24);
        placeNatural(switchModeButton_, 16, Qt::AlignHCenter);
        break;
    case LoginMode::register_:
        place(registerEmailTextField_, 0);
        placeCodeRow(verificationCodeTextField_, sendCodeButton_, codeButtonWidth(sendCodeButton_, 80));
        place(registerPasswordTextField_, 16);
        place(confirmPasswordTextField_, 16);
        place(primaryButton_, 24);
        placeNatural(switchModeButton_, 16, Qt::AlignHCenter);
        break;
    case LoginMode::forgotPassword:
        place(forgotEmailTextField_, 0);
        placeCodeRow(forgotCodeTextField_, sendForgotCodeButton_, codeButtonWidth(sendForgotCodeButton_, 100));
        place(newPasswordTextField_, 16);
        place(confirmNewPasswordTextField_, 16);
        place(primaryButton_, 24);
        placeNatural(switchModeButton_, 16, Qt::AlignHCenter);
        break;
    }
    const qreal contentHeight = y + 30;
    scrollView_->setContentSize(QSizeF(width, contentHeight));
    const QSizeF spinner = activityIndicator_->sizeHint();
    activityIndicator_->setFrame(
        QRectF(QPointF((width - spinner.width()) / 2, (contentHeight - spinner.height()) / 2), spinner));
}

void LoginViewController::closeTapped() {
    auto* nav = navigationController();
    if (nav && nav->presentingViewController())
        nav->dismiss(true);
    else
        dismiss(true);
}

void LoginViewController::primaryButtonTapped() {
    if (!primaryButton_->isEnabled())
        return;
    switch (currentMode_) {
    case LoginMode::login:
        performLogin();
        break;
    case LoginMode::register_:
        performRegister();
        break;
    case LoginMode::forgotPassword:
        performPasswordReset();
        break;
    }
}

void LoginViewController::forgotPasswordTapped() {
    currentMode_ = LoginMode::forgotPassword;
    updateLayoutForMode();
}

void LoginViewController::switchModeTapped() {
    currentMode_ = currentMode_ == LoginMode::login ? LoginMode::register_ : LoginMode::login;
    updateLayoutForMode();
}

void LoginViewController::setBusy(bool busy) {
    if (busy)
        activityIndicator_->startAnimating();
    else
        activityIndicator_->stopAnimating();
    primaryButton_->setEnabled(!busy);
}

void LoginViewController::performLogin() {
    const QString email = emailTextField_->text();
    const QString password = passwordTextField_->text();
    if (email.isEmpty() || password.isEmpty())
        return showAlert(Localization::text("validationAllFieldsRequired"));
    if (!CredentialRules::isValidEmail(email))
        return showAlert(Localization::text("validationEmailFormat"));
    signInThrough(APIService::shared().loginWithEmail(email, password));
}

void LoginViewController::performRegister() {
    const QString email = registerEmailTextField_->text();
    const QString code = verificationCodeTextField_->text();
    const QString password = registerPasswordTextField_->text();
    const QString confirmation = confirmPasswordTextField_->text();
    if (email.isEmpty() || code.isEmpty() || password.isEmpty() || confirmation.isEmpty())
        return showAlert(Localization::text("validationAllFieldsRequired"));
    if (!CredentialRules::isValidEmail(email))
        return showAlert(Localization::text("validationEmailFormat"));
    if (const auto problem = CredentialRules::validatePassword(password))
        return showAlert(*problem);
    if (password != confirmation)
        return showAlert(Localization::text("validationPasswordMismatch"));
    signInThrough(APIService::shared().request(
        QStringLiteral("/qorn/user/email/register"), HTTPMethod::POST,
        {{QStringLiteral("email"), email}, {QStringLiteral("password"), password}, {QStringLiteral("code"), code}}));
}

// Sign-in and registration both answer with a session: the same busy state, failure alert and success path.
void LoginViewController::signInThrough(const Publisher<QVariantMap>& request) {
    setBusy(true);
    QPointer<LoginViewController> self(this);
    request
        .sink(
            [self](const Completion& completion) {
                if (!self)
                    return;
                // Signed in, the screen is closing: the button stays off so a second click sends nothing.
                if (!self->signedIn_)
                    self->setBusy(false);
                if (completion.isFailure())
                    self->showAlert(CredentialRules::errorMessage(*completion.error));
            },
            [self](const QVariantMap& response) {
                if (self)
                    self->handleAuthSuccess(response);
            })
        .store(cancellables_);
}

void LoginViewController::performPasswordReset() {
    const QString email = forgotEmailTextField_->text();
    const QString code = forgotCodeTextField_->text();
    const QString password = newPasswordTextField_->text();
    const QString confirmation = confirmNewPasswordTextField_->text();
    if (email.isEmpty() || code.isEmpty() || password.isEmpty() || confirmation.isEmpty())
        return showAlert(Localization::text("validationAllFieldsRequired"));
    if (!CredentialRules::isValidEmail(email))
        return showAlert(Localization::text("validationEmailFormat"));
    if (const auto problem = CredentialRules::validatePassword(password))
        return showAlert(*problem);
    if (password != confirmation)
        return showAlert(Localization::text("validationPasswordMismatch"));
    setBusy(true);
    QPointer<LoginViewController> self(this);
    APIService::shared()
        .resetPassword(email, code, password)
        .sink(
            [self](const Completion& completion) {
                if (!self)
                    return;
                self->setBusy(false);
                if (completion.isFailure()) {
                    self->showAlert(CredentialRules::errorMessage(*completion.error));
                    return;
                }
                self->showAlert(Localization::text("authPasswordResetSuccess"), [self] {
                    if (!self)
                        return;
                    self->currentMode_ = LoginMode::login;
                    self->updateLayoutForMode();
                });
            },
            [](const QVariantMap&) {})
        .store(cancellables_);
}

void LoginViewController::sendCodeTapped() {
    sendVerificationCode(1);
}

void LoginViewController::sendForgotCodeTapped() {
    sendVerificationCode(2);
}

void LoginViewController::sendVerificationCode(int useType) {
    const bool registering = currentMode_ == LoginMode::register_;
    const QString email = registering ? registerEmailTextField_->text() : forgotEmailTextField_->text();
    if (email.isEmpty())
        return showAlert(Localization::text("validationEmailEmpty"));
    if (!CredentialRules::isValidEmail(email))
        return showAlert(Localization::text("validationEmailFormat"));
    Button* button = registering ? sendCodeButton_ : sendForgotCodeButton_;
    if (!button->isEnabled())
        return;
    button->setEnabled(false);
    countdownFor(button).remaining = codeCountdownSeconds;
    QPointer<LoginViewController> self(this);
    QPointer<Button> sender(button);
    APIService::shared()
        .sendEmailCode(email, useType)
        .sink(
            [self, sender, email](const Completion& completion) {
                if (!self || !sender)
                    return;
                if (completion.isFailure()) {
                    self->countdownFor(sender).remaining = 0;
                    sender->setEnabled(true);
                    self->showAlert(CredentialRules::errorMessage(*completion.error));
                    return;
                }
                self->startCountdown(sender);
                self->showAlert(makeCodeSentMessage(email));
            },
            [](const QVariantMap&) {})
        .store(cancellables_);
}

LoginViewController::Countdown& LoginViewController::countdownFor(const Button* button) {
    return button == sendCodeButton_ ? registerCountdown_ : resetCountdown_;
}

int LoginViewController::countdownRemaining(const Button* button) const {
    const Countdown& c = button == sendCodeButton_ ? registerCountdown_ : resetCountdown_;
    return c.timer->isActive() ? c.remaining : 0;
}

QString LoginViewController::sendButtonTitle(const Button* button) const {
    return Localization::text(button == sendCodeButton_ ? "authSend" : "authSendCode");
}

void LoginViewController::startCountdown(Button* button) {
    Countdown& countdown = countdownFor(button);
    countdown.timer->stop();
    button->setTitle(QStringLiteral("%1s").arg(countdown.remaining));
    countdown.timer->start(1000);
}

void LoginViewController::updateCountdown(Button* button) {
    if (!button)
        return;
    Countdown& countdown = countdownFor(button);
    countdown.remaining -= 1;
    button->setTitle(QStringLiteral("%1s").arg(countdown.remaining));
    if (countdown.remaining < 1) {
        countdown.timer->stop();
        countdown.remaining = 0;
        button->setEnabled(true);
        // Each button gets its own title back, whichever mode the screen is in now.
        button->setTitle(sendButtonTitle(button));
    }
}

void LoginViewController::appleLoginTapped() {
    performAppleSignIn();
}

void LoginViewController::performAppleSignIn() {
    QPointer<LoginViewController> self(this);
    PlatformSignIn::shared().requestAuthorization([self](PlatformSignIn::Result result) {
        if (!self)
            return;
        if (const auto* error = std::get_if<Error>(&result)) {
            Log::line(QStringLiteral("❌ [LoginViewController] 平台登录失败: ") + error->localizedDescription());
            // The desktop has no provider at all: say so in the viewer's language rather than as a failed attempt.
            if (error->code() == PlatformSignIn::notAvailable)
                self->showAlert(error->localizedDescription());
            else
                self->showAlert(Localization::text("authLoginFailed"));
            return;
        }
        const QByteArray bytes = std::get<QByteArray>(result);
        const QString token = QString::fromUtf8(bytes);
        if (bytes.isEmpty() || token.toUtf8() != bytes) {
            self->showAlert(Localization::text("authLoginFailed"));
            return;
        }
        self->setBusy(true);
        APIService::shared()
            .loginWithThirdParty(1, token)
            .sink(
                [self](const Completion& completion) {
                    if (!self)
                        return;
                    self->setBusy(false);
                    if (completion.isFailure()) {
                        Log::line(QStringLiteral("❌ [LoginViewController] 第三方登录失败: ") +
                                  completion.error->localizedDescription());
                        self->showAlert(CredentialRules::errorMessage(*completion.error));
                    }
                },
                [self](const QVariantMap& response) {
                    if (self)
                        self->handleAuthSuccess(response);
                })
            .store(self->cancellables_);
    });
}

void LoginViewController::handleAuthSuccess(const QVariantMap& response) {
    const auto topLevelText = [&response](const char* key) -> std::optional<QString> {
        const QVariant value = response.value(QString::fromLatin1(key));
        if (value.typeId() == QMetaType::QString)
            return value.toString();
        return std::nullopt;
    };
    const QVariant data = response.value(QStringLiteral("data"));
    if (data.typeId() != QMetaType::QVariantMap) {
        showAlert(
            topLevelText("msg").value_or(topLevelText("message").value_or(Localization::text("authLoginFailed"))));
        return;
    }
    const QVariantMap payload = data.toMap();
    const QVariant token = payload.value(QStringLiteral("token"));
    const QVariant userInfo = payload.value(QStringLiteral("user_info"));
    if (token.typeId() != QMetaType::QString || token.toString().isEmpty() ||
        userInfo.typeId() != QMetaType::QVariantMap) {
        showAlert(topLevelText("msg").value_or(Localization::text("authLoginFailed")));
        return;
    }
    QString decodingError;
    const auto user = UserInfo::fromJson(QJsonObject::fromVariantMap(userInfo.toMap()), &decodingError);
    if (!user) {
        Log::line(QStringLiteral("❌ [LoginViewController] 用户信息解析失败: ") + decodingError);
        showAlert(
            topLevelText("msg").value_or(Localization::text("authLoginFailed") + QStringLiteral(": ") + decodingError));
        return;
    }
    UserService::shared().login(*user, token.toString());
    signedIn_ = true;
    closeTapped();
}

void LoginViewController::showAlert(const QString& message, std::function<void()> handler) {
    presentMessageAlert(this, message, std::move(handler));
}

} // namespace corvale
