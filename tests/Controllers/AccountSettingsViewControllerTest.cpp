// The account settings on the devserver: rows for e-mail and Apple ID accounts, binding an e-mail after a platform
// sign-in, changing the password, the sync switch, signing out with and without the local data, and deleting the
// account, which is claimed only after the server removed it.
#include "Controllers/AccountSettingsViewController.h"

#include "AccountTestSupport.h"
#include "Controllers/ChangePasswordViewController.h"
#include "Controllers/EmailBindViewController.h"
#include "Controllers/ProfileViewController.h"
#include "Models/LocalFavoriteVideo.h"
#include "Services/FavoriteService.h"
#include "platform/core/Localization.h"
#include "platform/core/UserDefaults.h"
#include "platform/sdk/PlatformSignIn.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/TextField.h"
#include "support/FakePlatformSignIn.h"

#include <QFile>

using namespace corvale;
using test::waitFor;
using Row = AccountSettingsViewController::AccountRow;

namespace {

QString accountText(const char* key) {
    return Localization::text(key);
}

struct AccountSettingsTest : test::AccountScreenTest {
    void SetUp() override {
        AccountScreenTest::SetUp();
        ASSERT_TRUE(server.isRunning()) << server.output().toStdString();
        window.show();
        profile = new ProfileViewController;
        nav = new NavigationController(profile);
        window.setRootViewController(nav);
    }
    void signInWithEmail(const QString& email, const QString& password) {
        const auto [user, token] = test::registerThroughServer(server.baseUrl(), email, password);
        ASSERT_FALSE(token.isEmpty());
        UserService::shared().login(user, token);
    }
    void signInWithPlatform() {
        std::optional<QVariantMap> reply;
        auto c = APIService::shared()
                     .loginWithThirdParty(1, QStringLiteral("platform-identity-1"))
                     .sink([](const Completion&) {}, [&](const QVariantMap& r) { reply = r; });
        ASSERT_TRUE(waitFor([&] { return reply.has_value(); }, 15000));
        const auto data = reply->value(QStringLiteral("data")).toMap();
        const auto user =
            UserInfo::fromJson(QJsonObject::fromVariantMap(data.value(QStringLiteral("user_info")).toMap()));
        ASSERT_TRUE(user);
        UserService::shared().login(*user, data.value(QStringLiteral("token")).toString());
    }
    AccountSettingsViewController* open() {
        auto* screen = new AccountSettingsViewController;
        nav->pushViewController(screen, false);
        EXPECT_TRUE(waitFor([&] { return screen->isVisibleOnScreen(); }));
        // The profile refresh on appearance has answered.
        EXPECT_TRUE(waitFor([&] { return !screen->activityIndicator()->isAnimating(); }, 15000));
        return screen;
    }
    bool serverSignIn(const QString& email, const QString& password) {
        std::optional<bool> ok;
        auto c =
            APIService::shared()
                .loginWithEmail(email, password)
                .sink([&](const Completion& completion) { ok = completion.isFinished(); }, [](const QVariantMap&) {});
        EXPECT_TRUE(waitFor([&] { return ok.has_value(); }, 15000));
        return ok.value_or(false);
    }

    test::DevServer server;
    PhoneWindow window;
    ProfileViewController* profile = nullptr;
    NavigationController* nav = nullptr;
};

TEST_F(AccountSettingsTest, EmailAccountHasSevenRowsAndCannotBindAnotherEmail) {
    signInWithEmail(QStringLiteral("ann.lee@example.com"), QStringLiteral("Secret123"));
    auto* screen = open();
    EXPECT_EQ(screen->rows(), (QList<Row>{Row::userInfo, Row::syncToggle, Row::emailBinding, Row::appleBinding,
                                          Row::changePassword, Row::logout, Row::deleteAccount}));
    EXPECT_EQ(AccountSettingsViewController::boundEmail(), QStringLiteral("ann.lee@example.com"));
    test::saveScreenshot(&window, QStringLiteral("account-settings-email"));
    screen->selectRow(Row::emailBinding);
    auto* alert = test::waitForAlert(screen);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), accountText("accountEmailAlreadyBound"));
}

TEST_F(AccountSettingsTest, ChangeThePasswordAndSignInWithTheNewOne) {
    const QString email = QStringLiteral("changer@example.com");
    signInWithEmail(email, QStringLiteral("Secret123"));
    auto* screen = open();
    screen->selectRow(Row::changePassword);
    ChangePasswordViewController* change = nullptr;
    ASSERT_TRUE(waitFor([&] {
        change = qobject_cast<ChangePasswordViewController*>(nav->topViewController());
        return change && change->isVisibleOnScreen();
    }));
    EXPECT_EQ(change->emailTextField()->text(), QStringLiteral("ch***@example.com"));
    EXPECT_FALSE(change->emailTextField()->isEditable());
    test::saveScreenshot(&window, QStringLiteral("account-change-password"));
    // Two quick taps send one request.
    change->sendCodeTapped();
    EXPECT_TRUE(change->isSendingCode());
    change->sendCodeTapped();
    auto* sent = test::waitForAlert(change);
    ASSERT_TRUE(sent);
    test::tapAlertAction(change, sent, accountText("commonOK"));
    EXPECT_FALSE(change->sendCodeButton()->isEnabled()); // counting down
    change->codeTextField()->setText(QStringLiteral("  ") + test::emailCode(server.baseUrl(), email, 2) +
                                     QStringLiteral(" "));
    change->passwordTextField()->setText(QStringLiteral("Newpass456"));
    change->confirmPasswordTextField()->setText(QString());
    change->submitTapped();
    auto* mismatch = test::waitForAlert(change);
    ASSERT_TRUE(mismatch);
    EXPECT_EQ(mismatch->message(), accountText("validationPasswordMismatch"));
    test::tapAlertAction(change, mismatch, accountText("commonOK"));
    change->confirmPasswordTextField()->setText(QStringLiteral("Newpass456"));
    change->submitTapped();
    auto* done = test::waitForAlert(change);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->message(), accountText("accountChangePasswordSuccess"));
    test::tapAlertAction(change, done, accountText("commonOK"));
    EXPECT_TRUE(waitFor([&] { return nav->topViewController() == screen; }));
    EXPECT_TRUE(serverSignIn(email, QStringLiteral("Newpass456")));
    EXPECT_FALSE(serverSignIn(email, QStringLiteral("Secret123")));
}

TEST_F(AccountSettingsTest, PlatformAccountBindsAnEmailAfterReauthorizing) {
    signInWithPlatform();
    auto fake = std::make_unique<FakePlatformSignIn>();
    fake->results = {FakePlatformSignIn::token("platform-identity-1")};
    auto* signIn = fake.get();
    PlatformSignIn::setShared(std::move(fake));
    auto* screen = open();
    EXPECT_EQ(screen->rows(), (QList<Row>{Row::userInfo, Row::syncToggle, Row::emailBinding, Row::appleBinding,
                                          Row::logout, Row::deleteAccount}));
    screen->selectRow(Row::appleBinding); // already bound: nothing happens
    EXPECT_EQ(signIn->requests, 0);
    screen->selectRow(Row::emailBinding);
    EmailBindViewController* bind = nullptr;
    ASSERT_TRUE(waitFor([&] {
        bind = qobject_cast<EmailBindViewController*>(nav->topViewController());
        return bind && bind->isVisibleOnScreen();
    }));
    EXPECT_EQ(signIn->requests, 1);
    test::saveScreenshot(&window, QStringLiteral("account-email-binding"));
    const QString email = QStringLiteral("bound@example.com");
    bind->emailTextField()->setText(QStringLiteral(" ") + email + QStringLiteral(" "));
    bind->sendCodeTapped();
    auto* sent = test::waitForAlert(bind);
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->message().startsWith(accountText("authCodeSent"))) << sent->message().toStdString();
    test::tapAlertAction(bind, sent, accountText("commonOK"));
    bind->codeTextField()->setText(test::emailCode(server.baseUrl(), email, 3));
    // Only the length part of the password rule applies here.
    bind->passwordTextField()->setText(QStringLiteral("lowercase"));
    bind->confirmPasswordTextField()->setText(QStringLiteral("lowercase"));
    bind->bindTapped();
    auto* done = test::waitForAlert(bind);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->message(), accountText("accountBindSuccess"));
    test::tapAlertAction(bind, done, accountText("commonOK"));
    ASSERT_TRUE(waitFor([&] { return nav->topViewController() == screen; }));
    EXPECT_TRUE(screen->isBound(QStringLiteral("email")));
    EXPECT_TRUE(waitFor([&] { return screen->rows().contains(Row::changePassword); }));
    EXPECT_TRUE(serverSignIn(email, QStringLiteral("lowercase")));
}

TEST_F(AccountSettingsTest, SyncSwitchWritesTheStoredSwitch) {
    signInWithEmail(QStringLiteral("sync@example.com"), QStringLiteral("Secret123"));
    auto* screen = open();
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("sync_data_enabled")));
    screen->syncSwitchChanged(true);
    EXPECT_EQ(UserDefaults::standard().boolean(QStringLiteral("sync_data_enabled")), true);
    screen->syncSwitchChanged(false);
    EXPECT_EQ(UserDefaults::standard().boolean(QStringLiteral("sync_data_enabled")), false);
}

TEST_F(AccountSettingsTest, SignOutKeepsOrClearsTheLocalData) {
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "keep" : "clear");
        signInWithEmail(keep ? QStringLiteral("keep@example.com") : QStringLiteral("clear@example.com"),
                        QStringLiteral("Secret123"));
        LocalFavoriteVideo favourite;
        favourite.id = QStringLiteral("42");
        favourite.title = QStringLiteral("Kept?");
        favourite.favoritedAt = QDateTime::currentDateTimeUtc();
        ASSERT_TRUE(FavoriteService::shared().saveFavorites({favourite}, false));
        auto* screen = open();
        screen->selectRow(Row::logout);
        auto* confirm = test::waitForAlert(screen);
        ASSERT_TRUE(confirm);
        // Cancelling keeps the viewer signed in.
        test::tapAlertAction(screen, confirm, accountText("commonCancel"));
        EXPECT_TRUE(UserService::shared().isLoggedIn());
        screen->selectRow(Row::logout);
        test::tapAlertAction(screen, test::waitForAlert(screen),
                             accountText(keep ? "syncKeepLocalData" : "syncClearLocalData"));
        EXPECT_TRUE(waitFor([&] { return nav->topViewController() == profile; }));
        EXPECT_FALSE(UserService::shared().isLoggedIn());
        EXPECT_EQ(FavoriteService::shared().loadFavorites().size(), keep ? 1 : 0);
    }
}

// Signing out, or deleting the account, is the viewer's own doing: the keep-or-clear question is asked as a choice,
// never with the expired session a forced sign-out reports, in every language.
TEST_F(AccountSettingsTest, ASignOutOnPurposeAsksForAChoiceNotAboutAnExpiredSession) {
    const char* languages[] = {"en", "de-DE", "ar-AR"};
    for (const char* language : languages) {
        SCOPED_TRACE(language);
        Localization::apply(QString::fromUtf8(language));
        const QString expired = accountText("syncLogoutDataChoiceMessage");
        const QString choice = accountText("syncSignOutDataChoiceMessage");
        ASSERT_NE(expired, choice);
        signInWithEmail(QStringLiteral("choice-%1@example.com").arg(QString::fromUtf8(language).left(2)),
                        QStringLiteral("Secret123"));
        auto* screen = open();
        screen->selectRow(Row::logout);
        auto* confirm = test::waitForAlert(screen);
        ASSERT_TRUE(confirm);
        EXPECT_FALSE(confirm->message().contains(expired)) << confirm->message().toStdString();
        EXPECT_TRUE(confirm->message().contains(choice)) << confirm->message().toStdString();
        test::tapAlertAction(screen, confirm, accountText("commonCancel"));

        screen->selectRow(Row::deleteAccount);
        test::tapAlertAction(screen, test::waitForAlert(screen), accountText("commonConfirm"));
        auto* deleted = test::waitForAlert(screen);
        ASSERT_TRUE(deleted);
        EXPECT_FALSE(deleted->message().contains(expired)) << deleted->message().toStdString();
        EXPECT_TRUE(deleted->message().contains(choice)) << deleted->message().toStdString();
        test::tapAlertAction(screen, deleted, accountText("syncKeepLocalData"));
        EXPECT_TRUE(waitFor([&] { return nav->topViewController() == profile; }));
        ASSERT_FALSE(UserService::shared().isLoggedIn());
    }
    Localization::apply(QStringLiteral("en"));
}

// The session ends on the server while the viewer is in the account screens: the next request signs the viewer
// out, and the screens of the old account leave instead of showing its e-mail, binding and sync switch.
TEST_F(AccountSettingsTest, AForcedSignOutTakesTheAccountScreensAway) {
    signInWithEmail(QStringLiteral("expiring@example.com"), QStringLiteral("Secret123"));
    QPointer<AccountSettingsViewController> screen = open();
    screen->selectRow(Row::changePassword);
    ASSERT_TRUE(waitFor([&] { return qobject_cast<ChangePasswordViewController*>(nav->topViewController()); }));
    ASSERT_FALSE(test::devServerControl(server.baseUrl(), "/devserver/expire-sessions").empty());
    // Back on the account screen, its refresh meets the expired session.
    nav->popViewController(false);
    ASSERT_TRUE(waitFor([&] { return !UserService::shared().isLoggedIn(); }, 15000));
    EXPECT_TRUE(waitFor([&] { return nav->topViewController() == profile && profile->isVisibleOnScreen(); }));
    EXPECT_TRUE(waitFor([&] { return profile->loginButton()->isVisibleTo(profile); }));
}

TEST_F(AccountSettingsTest, DeletingTheAccountWaitsForTheServer) {
    const QString email = QStringLiteral("leaving@example.com");
    signInWithEmail(email, QStringLiteral("Secret123"));
    const qint64 id = UserService::shared().currentUser()->id;
    const QString token = *UserService::shared().userToken();
    // Something of the account in the realtime tree.
    {
        const QUrl url(server.baseUrl());
        httplib::Client client(url.host().toStdString(), url.port());
        const auto put =
            client.Put(QStringLiteral("/realtime/users/%1/favorites/42.json?auth=%2").arg(id).arg(token).toStdString(),
                       R"({"title":"x"})", "application/json");
        ASSERT_TRUE(put && put->status == 200);
    }
    auto* screen = open();

    screen->selectRow(Row::deleteAccount);
    test::tapAlertAction(screen, test::waitForAlert(screen), accountText("commonConfirm"));
    auto* deleted = test::waitForAlert(screen);
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted->alertTitle(), accountText("commonSuccess")) << deleted->message().toStdString();
    EXPECT_TRUE(deleted->message().startsWith(accountText("accountDeleteAccountSuccess")));
    test::tapAlertAction(screen, deleted, accountText("syncClearLocalData"));
    EXPECT_TRUE(waitFor([&] { return nav->topViewController() == profile; }));
    EXPECT_FALSE(UserService::shared().isLoggedIn());
    EXPECT_FALSE(serverSignIn(email, QStringLiteral("Secret123")));
    QFile tree(test::testHome() + QStringLiteral("/devserver-data/realtime-database.json"));
    ASSERT_TRUE(tree.open(QIODevice::ReadOnly));
    EXPECT_FALSE(tree.readAll().contains(QStringLiteral("\"%1\"").arg(id).toUtf8()));
}

TEST_F(AccountSettingsTest, ARefusedDeletionClaimsNothing) {
    signInWithEmail(QStringLiteral("staying@example.com"), QStringLiteral("Secret123"));
    auto* screen = open();
    // The server answers the deletion with an error: it failed as far as the app knows, no success is shown and
    // the viewer stays signed in. (An expired session instead signs the viewer out, and the screen leaves:
    // AForcedSignOutTakesTheAccountScreensAway.)
    ASSERT_EQ(test::devServerControl(server.baseUrl(), "/devserver/faults?spec=code%3D100001&path=/qorn/user/delete"),
              "queued");
    screen->selectRow(Row::deleteAccount);
    test::tapAlertAction(screen, test::waitForAlert(screen), accountText("commonConfirm"));
    auto* failed = test::waitForAlert(screen);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->message().startsWith(accountText("accountDeleteAccountFailed")))
        << failed->message().toStdString();
    EXPECT_NE(failed->alertTitle(), accountText("commonSuccess"));
    test::tapAlertAction(screen, failed, accountText("commonOK"));
    EXPECT_TRUE(UserService::shared().isLoggedIn());
    EXPECT_EQ(nav->topViewController(), screen);
}

} // namespace
