// The sign-in screen: its three modes and what each shows, the checks before anything is sent, the send-code
// buttons and their countdowns, sign-in, registration and reset on the devserver, and platform sign-in.
#include "Controllers/LoginViewController.h"

#include "AccountTestSupport.h"
#include "Controllers/ProfileViewController.h"
#include "platform/core/Localization.h"
#include "platform/sdk/PlatformSignIn.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/TextField.h"
#include "support/FakePlatformSignIn.h"

using namespace corvale;
using test::waitFor;

namespace {

QString loginText(const char* key) {
    return Localization::text(key);
}

struct LoginViewControllerTest : test::AccountScreenTest {
    void SetUp() override {
        AccountScreenTest::SetUp();
        window.show();
        login = new LoginViewController;
        window.setRootViewController(new NavigationController(login));
        ASSERT_TRUE(waitFor([&] { return login->isVisibleOnScreen(); }));
    }
    [[nodiscard]] QStringList visibleControls() const {
        QStringList names;
        const std::pair<QWidget*, const char*> all[] = {
            {login->emailTextField(), "email"},
            {login->passwordTextField(), "password"},
            {login->registerEmailTextField(), "registerEmail"},
            {login->verificationCodeTextField(), "code"},
            {login->sendCodeButton(), "sendCode"},
            {login->registerPasswordTextField(), "registerPassword"},
            {login->confirmPasswordTextField(), "confirm"},
            {login->forgotEmailTextField(), "forgotEmail"},
            {login->forgotCodeTextField(), "forgotCode"},
            {login->sendForgotCodeButton(), "sendForgotCode"},
            {login->newPasswordTextField(), "newPassword"},
            {login->confirmNewPasswordTextField(), "confirmNew"},
            {login->primaryButton(), "primary"},
            {login->forgotPasswordButton(), "forgot"},
            {login->appleLoginButton(), "apple"},
            {login->switchModeButton(), "switch"},
        };
        for (const auto& [widget, name] : all)
            if (widget->isVisibleTo(login))
                names << QString::fromLatin1(name);
        return names;
    }

    PhoneWindow window;
    LoginViewController* login = nullptr;
};

TEST_F(LoginViewControllerTest, ModesShowTheirOwnControlsAndKeepTheirText) {
    EXPECT_EQ(login->currentMode(), LoginMode::login);
    EXPECT_EQ(login->titleLabel()->text(), loginText("authLogin"));
    EXPECT_EQ(login->primaryButton()->title(), loginText("authLogin"));
    EXPECT_EQ(login->switchModeButton()->title(),
              loginText("authNoAccount") + QLatin1Char(' ') + loginText("authRegister"));
    EXPECT_EQ(visibleControls(), (QStringList{"email", "password", "primary", "forgot", "apple", "switch"}));
    test::saveScreenshot(&window, QStringLiteral("login-signin"));

    login->emailTextField()->setText(QStringLiteral("typed@example.com"));
    login->switchModeTapped();
    EXPECT_EQ(login->currentMode(), LoginMode::register_);
    EXPECT_EQ(login->switchModeButton()->title(),
              loginText("authHasAccount") + QLatin1Char(' ') + loginText("authLogin"));
    EXPECT_EQ(visibleControls(),
              (QStringList{"registerEmail", "code", "sendCode", "registerPassword", "confirm", "primary", "switch"}));
    test::saveScreenshot(&window, QStringLiteral("login-register"));
    login->switchModeTapped();
    EXPECT_EQ(login->currentMode(), LoginMode::login);
    EXPECT_EQ(login->emailTextField()->text(), QStringLiteral("typed@example.com"));

    login->forgotPasswordTapped();
    EXPECT_EQ(login->currentMode(), LoginMode::forgotPassword);
    EXPECT_EQ(login->titleLabel()->text(), loginText("authResetPassword"));
    EXPECT_EQ(login->switchModeButton()->title(), loginText("authBackToLogin"));
    EXPECT_EQ(visibleControls(), (QStringList{"forgotEmail", "forgotCode", "sendForgotCode", "newPassword",
                                              "confirmNew", "primary", "switch"}));
    test::saveScreenshot(&window, QStringLiteral("login-reset"));
    // From the reset form the switch leads back to sign-in, not to registration.
    login->switchModeTapped();
    EXPECT_EQ(login->currentMode(), LoginMode::login);
}

TEST_F(LoginViewControllerTest, ChecksRunInOrderAndSendNothing) {
    struct Case {
        LoginMode mode;
        QStringList fields; // e-mail, code, password, confirmation (login: e-mail, password)
        const char* alertKey;
        bool sendCode = false;
    };
    const Case cases[] = {
        {LoginMode::login, {"", "Secret123"}, "validationAllFieldsRequired"},
        {LoginMode::login, {" ann@example.com", "Secret123"}, "validationEmailFormat"},
        {LoginMode::register_, {"ann@example.com", "123456", "Secret1", "Secret1"}, "validationPasswordLength"},
        {LoginMode::register_, {"ann@example.com", "123456", "secret123", "secret123"}, "validationPasswordComplexity"},
        {LoginMode::register_, {"ann@example.com", "123456", "Secret123", "Secret124"}, "validationPasswordMismatch"},
        {LoginMode::register_, {"ann@example.com", "", "Secret123", "Secret123"}, "validationAllFieldsRequired"},
        {LoginMode::register_, {"annexample.com", "1", "Secret123", "Secret123"}, "validationEmailFormat"},
        {LoginMode::forgotPassword, {"ann@example.com", "1", "short", "short"}, "validationPasswordLength"},
        {LoginMode::register_, {"", "", "", ""}, "validationEmailEmpty", true},
        {LoginMode::forgotPassword, {"ann@", "", "", ""}, "validationEmailFormat", true},
    };
    for (const auto& c : cases) {
        while (login->currentMode() != LoginMode::login)
            login->switchModeTapped();
        if (c.mode == LoginMode::register_)
            login->switchModeTapped();
        else if (c.mode == LoginMode::forgotPassword)
            login->forgotPasswordTapped();
        QList<TextField*> fields;
        if (c.mode == LoginMode::login)
            fields = {login->emailTextField(), login->passwordTextField()};
        else if (c.mode == LoginMode::register_)
            fields = {login->registerEmailTextField(), login->verificationCodeTextField(),
                      login->registerPasswordTextField(), login->confirmPasswordTextField()};
        else
            fields = {login->forgotEmailTextField(), login->forgotCodeTextField(), login->newPasswordTextField(),
                      login->confirmNewPasswordTextField()};
        for (int i = 0; i < fields.size(); ++i)
            fields[i]->setText(c.fields.value(i));
        if (c.sendCode)
            c.mode == LoginMode::register_ ? login->sendCodeTapped() : login->sendForgotCodeTapped();
        else
            login->primaryButtonTapped();
        auto* alert = test::waitForAlert(login, 10000);
        ASSERT_TRUE(alert) << c.alertKey;
        EXPECT_EQ(alert->message(), loginText(c.alertKey)) << c.fields.join(',').toStdString();
        // Nothing was sent: no request is running and the buttons are usable.
        EXPECT_TRUE(login->primaryButton()->isEnabled());
        EXPECT_TRUE(login->sendCodeButton()->isEnabled());
        EXPECT_TRUE(login->sendForgotCodeButton()->isEnabled());
        test::tapAlertAction(login, alert, loginText("commonOK"));
    }
}

TEST_F(LoginViewControllerTest, AClickedFieldHandsTabOnToTheNextFieldAndReturnSubmitsTheForm) {
    // As a viewer fills the form with mouse and keyboard: click the e-mail field, type, Tab to the password,
    // type, Return. The click put the caret in the field; Tab goes on from there, not from the screen's top.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(waitFor([&] { return window.isActiveWindow(); }, 10000));
    const auto key = [](int code, const QString& text = {}) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_TRUE(target);
        QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QApplication::sendEvent(target, &up);
    };
    const auto type = [&](const QString& text) {
        for (const QChar c : text)
            key(0, c);
    };
    TextField* email = login->emailTextField();
    // A real click focuses the field on its way in (a synthetic one does not), so the test gives the focus as
    // the click does.
    test::Finger(&window).tap(QPointF(email->mapTo(&window, email->rect().center())));
    email->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(email->isAncestorOf(QApplication::focusWidget()));
    type(QStringLiteral("ann-at-example"));
    key(Qt::Key_Tab);
    TextField* password = login->passwordTextField();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused == password || password->isAncestorOf(focused))
        << "Tab from the clicked e-mail field went to " << (focused ? focused->metaObject()->className() : "nothing");
    type(QStringLiteral("Secret123"));
    EXPECT_EQ(email->text(), QStringLiteral("ann-at-example"));
    EXPECT_EQ(password->text(), QStringLiteral("Secret123"));
    // Return shows the check's alert, and the same key press does not close it again.
    key(Qt::Key_Return);
    auto* alert = test::waitForAlert(login, 10000);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), loginText("validationEmailFormat"));
    test::tapAlertAction(login, alert, loginText("commonOK"));
}

TEST_F(LoginViewControllerTest, PlatformSignInWithoutProviderSaysSoInTheViewersLanguage) {
    login->appleLoginTapped();
    auto* alert = test::waitForAlert(login);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), loginText("platformSignInNotAvailable"));
    EXPECT_FALSE(test::looksLikeTextKey(alert->message()));
}

TEST_F(LoginViewControllerTest, PlatformSignInCancelledOrUnreadableShowsTheFixedFailure) {
    auto fake = std::make_unique<FakePlatformSignIn>();
    fake->results = {FakePlatformSignIn::cancel(), FakePlatformSignIn::token(QByteArray("\xff\xfe", 2)),
                     FakePlatformSignIn::token(QByteArray())};
    auto* signIn = fake.get();
    PlatformSignIn::setShared(std::move(fake));
    for (int i = 0; i < 3; ++i) {
        login->appleLoginTapped();
        auto* alert = test::waitForAlert(login);
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), loginText("authLoginFailed"));
        test::tapAlertAction(login, alert, loginText("commonOK"));
    }
    EXPECT_EQ(signIn->requests, 3);
    EXPECT_FALSE(UserService::shared().isLoggedIn());
}

// On the devserver, from the profile tab: the sign-in screen opens full screen, registers with a code, signs in,
// resets the password with a code and signs in with the new one.
struct LoginDevServerTest : test::AccountScreenTest {
    void SetUp() override {
        AccountScreenTest::SetUp();
        ASSERT_TRUE(server.isRunning()) << server.output().toStdString();
        window.show();
        profile = new ProfileViewController;
        window.setRootViewController(new NavigationController(profile));
        ASSERT_TRUE(waitFor([&] { return profile->isVisibleOnScreen(); }));
    }
    LoginViewController* openLogin() {
        profile->loginButtonTapped();
        LoginViewController* screen = nullptr;
        waitFor([&] {
            auto* nav = qobject_cast<NavigationController*>(profile->presentedViewController());
            screen = nav ? qobject_cast<LoginViewController*>(nav->topViewController()) : nullptr;
            return screen && screen->isVisibleOnScreen();
        });
        return screen;
    }
    void expectClosedAndSignedIn() {
        EXPECT_TRUE(waitFor([&] { return !profile->presentedViewController(); }, 15000));
        EXPECT_TRUE(UserService::shared().isLoggedIn());
    }

    test::DevServer server;
    PhoneWindow window;
    ProfileViewController* profile = nullptr;
};

TEST_F(LoginDevServerTest, RegisterSignOutSignInResetAndSignInAgain) {
    const QString email = QStringLiteral("new.viewer@example.com");
    auto* screen = openLogin();
    ASSERT_TRUE(screen);
    screen->switchModeTapped();
    screen->registerEmailTextField()->setText(email);
    screen->sendCodeTapped();
    auto* sent = test::waitForAlert(screen);
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->message().startsWith(loginText("authCodeSent")));
    EXPECT_FALSE(screen->sendCodeButton()->isEnabled());
    EXPECT_EQ(screen->sendCodeButton()->title(), QStringLiteral("60s"));
    test::tapAlertAction(screen, sent, loginText("commonOK"));
    screen->verificationCodeTextField()->setText(test::emailCode(server.baseUrl(), email, 1));
    screen->registerPasswordTextField()->setText(QStringLiteral("Secret123"));
    screen->confirmPasswordTextField()->setText(QStringLiteral("Secret123"));
    screen->primaryButtonTapped();
    expectClosedAndSignedIn();
    EXPECT_EQ(UserService::shared().currentUser()->email, email);

    UserService::shared().logout(true, false);
    screen = openLogin();
    ASSERT_TRUE(screen);
    screen->emailTextField()->setText(email);
    screen->passwordTextField()->setText(QStringLiteral("Wrong1234"));
    screen->primaryButtonTapped();
    auto* refused = test::waitForAlert(screen);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message(), QStringLiteral("Wrong e-mail or password")); // the server's own text
    EXPECT_TRUE(screen->primaryButton()->isEnabled());
    test::tapAlertAction(screen, refused, loginText("commonOK"));

    screen->forgotPasswordTapped();
    screen->forgotEmailTextField()->setText(email);
    screen->sendForgotCodeTapped();
    auto* resetSent = test::waitForAlert(screen);
    ASSERT_TRUE(resetSent);
    test::tapAlertAction(screen, resetSent, loginText("commonOK"));
    screen->forgotCodeTextField()->setText(test::emailCode(server.baseUrl(), email, 2));
    screen->newPasswordTextField()->setText(QStringLiteral("Better456!"));
    screen->confirmNewPasswordTextField()->setText(QStringLiteral("Better456!"));
    screen->primaryButtonTapped();
    auto* done = test::waitForAlert(screen);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->message(), loginText("authPasswordResetSuccess"));
    test::tapAlertAction(screen, done, loginText("commonOK"));
    EXPECT_EQ(screen->currentMode(), LoginMode::login);
    // Nothing is copied into the sign-in form.
    EXPECT_EQ(screen->emailTextField()->text(), email);
    screen->passwordTextField()->setText(QStringLiteral("Better456!"));
    screen->primaryButtonTapped();
    expectClosedAndSignedIn();
}

// The registration is answered and the screen slides away: a second click on Sign Up in that time (a fast double
// click) must not send a second registration.
TEST_F(LoginDevServerTest, SignUpIsNotSentTwiceWhileTheScreenCloses) {
    const QString email = QStringLiteral("double.click@example.com");
    QPointer<LoginViewController> screen = openLogin();
    ASSERT_TRUE(screen);
    screen->switchModeTapped();
    screen->registerEmailTextField()->setText(email);
    screen->sendCodeTapped();
    test::tapAlertAction(screen, test::waitForAlert(screen), loginText("commonOK"));
    screen->verificationCodeTextField()->setText(test::emailCode(server.baseUrl(), email, 1));
    screen->registerPasswordTextField()->setText(QStringLiteral("Secret123"));
    screen->confirmPasswordTextField()->setText(QStringLiteral("Secret123"));
    Animator::setEnabled(true); // the screen takes its time to close, as a viewer sees it
    screen->primaryButtonTapped();
    ASSERT_TRUE(waitFor([&] { return UserService::shared().isLoggedIn(); }, 15000));
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->primaryButton()->isEnabled()) << "Sign Up is live again while the screen closes";
    // A second registration of the address would be refused with an alert over the closing screen.
    screen->primaryButtonTapped();
    EXPECT_TRUE(waitFor([&] { return !profile->presentedViewController(); }, 15000));
    EXPECT_FALSE(screen && screen->presentedViewController());
    Animator::setEnabled(false);
}

TEST_F(LoginDevServerTest, EachSendButtonCountsDownOnItsOwn) {
    // A registration code and then a reset code: each button counts down and each comes back with its own title.
    test::registerThroughServer(server.baseUrl(), QStringLiteral("known@example.com"), QStringLiteral("Secret123"));
    auto* screen = openLogin();
    ASSERT_TRUE(screen);
    screen->switchModeTapped();
    screen->registerEmailTextField()->setText(QStringLiteral("fresh@example.com"));
    screen->sendCodeTapped();
    test::tapAlertAction(screen, test::waitForAlert(screen), loginText("commonOK"));
    screen->switchModeTapped();
    screen->forgotPasswordTapped();
    screen->forgotEmailTextField()->setText(QStringLiteral("known@example.com"));
    screen->sendForgotCodeTapped();
    test::tapAlertAction(screen, test::waitForAlert(screen), loginText("commonOK"));
    // Each started at 60; the screen's real one-second timers may have ticked a few times while the server answered
    // and the alerts came and went on a busy machine. From here on the seconds are counted by hand (no events run).
    const int registerLeft = screen->countdownRemaining(screen->sendCodeButton());
    const int resetLeft = screen->countdownRemaining(screen->sendForgotCodeButton());
    ASSERT_GE(registerLeft, 50);
    ASSERT_LE(registerLeft, 60);
    ASSERT_GE(resetLeft, 50);
    ASSERT_LE(resetLeft, 60);

    for (int second = 0; second < registerLeft; ++second) {
        screen->updateCountdown(screen->sendCodeButton());
        if (second < 30)
            screen->updateCountdown(screen->sendForgotCodeButton());
    }
    EXPECT_TRUE(screen->sendCodeButton()->isEnabled());
    EXPECT_EQ(screen->sendCodeButton()->title(), loginText("authSend"));
    EXPECT_FALSE(screen->sendForgotCodeButton()->isEnabled());
    EXPECT_EQ(screen->sendForgotCodeButton()->title(), QStringLiteral("%1s").arg(resetLeft - 30));
    for (int second = 0; second < resetLeft - 30; ++second)
        screen->updateCountdown(screen->sendForgotCodeButton());
    EXPECT_TRUE(screen->sendForgotCodeButton()->isEnabled());
    EXPECT_EQ(screen->sendForgotCodeButton()->title(), loginText("authSendCode"));
}

TEST_F(LoginDevServerTest, SendCodeFailureGivesTheButtonBackAtOnce) {
    test::registerThroughServer(server.baseUrl(), QStringLiteral("taken@example.com"), QStringLiteral("Secret123"));
    auto* screen = openLogin();
    ASSERT_TRUE(screen);
    screen->switchModeTapped();
    screen->registerEmailTextField()->setText(QStringLiteral("taken@example.com"));
    screen->sendCodeTapped();
    auto* alert = test::waitForAlert(screen);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), QStringLiteral("This e-mail address is already registered"));
    EXPECT_TRUE(screen->sendCodeButton()->isEnabled());
    EXPECT_EQ(screen->countdownRemaining(screen->sendCodeButton()), 0);
}

TEST_F(LoginDevServerTest, PlatformSignInHandsTheTokenToTheServer) {
    auto fake = std::make_unique<FakePlatformSignIn>();
    fake->results = {FakePlatformSignIn::token("identity-token-of-a-viewer")};
    PlatformSignIn::setShared(std::move(fake));
    auto* screen = openLogin();
    ASSERT_TRUE(screen);
    Log::Capture log;
    screen->appleLoginTapped();
    expectClosedAndSignedIn();
    EXPECT_FALSE(log.contains(QStringLiteral("identity-token-of-a-viewer")));
}

} // namespace
