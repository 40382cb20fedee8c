// The support form and its mail: the checks before sending, the grid and the description, the mailto: URL (its
// body decodes back to what was written, "&", "=", CR LF and emoji included), the public-IP look-up and its limits,
// and the refusal of a support address that is not one.
#include "Controllers/ContactSupportViewController.h"

#include "AccountTestSupport.h"
#include "Services/ConfigService.h"
#include "Services/FeedbackService.h"
#include "Views/Base/UIColor.h"
#include "Views/SupportFormCells.h"
#include "platform/core/Localization.h"
#include "platform/core/URLOpener.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextView.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QSysInfo>
#include <QUrlQuery>

#include <atomic>

using namespace corvale;
using test::waitFor;

namespace {

QString supportText(const char* key) {
    return Localization::text(key);
}

// The subject and body of a mailto: URL, decoded.
std::pair<QString, QString> mailParts(const QUrl& url) {
    QString subject;
    QString body;
    // Works on the encoded bytes, because an ampersand inside the body is still %26 here. Decoding
    // first would turn it into a separator and cut the body short.
    const QByteArray query = url.toEncoded().mid(url.toEncoded().indexOf('?') + 1);
    for (const QByteArray& pair : query.split('&')) {
        const int equals = pair.indexOf('=');
        // Percent decoding leaves a plus sign as it is, so a space written as "+" in form style
        // would come back wrong and fail the comparison. A field that is absent stays an empty
        // string.
        const QString value = QUrl::fromPercentEncoding(pair.mid(equals + 1));
        if (pair.startsWith("subject="))
            subject = value;
        else if (pair.startsWith("body="))
            body = value;
    }
    return {subject, body};
}

TEST(FeedbackServiceTest, MailtoPartsRoundTripAndHostileAddressesAreRefused) {
    // Nearly every mark here has a meaning of its own in a URL: left unescaped, "&" would end the
    // body and "#" would start a fragment. The rest covers the line break and characters of two
    // and four UTF-8 bytes.
    const QString body = QStringLiteral("a&b=c?d#e%f/g\r\nsecond line 😀 ünï");
    const auto url =
        FeedbackService::mailtoURL(QStringLiteral("help+desk@corvale.test"), QStringLiteral("[Corvale] Hi"), body);
    ASSERT_TRUE(url);
    // The plus in the address stays literal, while the brackets and the space of the subject
    // become %5B, %5D and %20.
    EXPECT_TRUE(url->toEncoded().startsWith("mailto:help+desk@corvale.test?subject=%5BCorvale%5D%20Hi&body="));
    EXPECT_EQ(mailParts(*url).second, body);
    EXPECT_EQ(mailParts(*url).first, QStringLiteral("[Corvale] Hi"));
    // An address that would add headers or recipients of its own never forms a URL.
    for (const char* address : {"support@corvale.test?cc=evil@x.test", "support@corvale.test&body=x", "",
                                "support@corvale.test\r\nBcc: evil@x.test", "not an address"})
        EXPECT_FALSE(FeedbackService::mailtoURL(QString::fromUtf8(address), QStringLiteral("s"), QStringLiteral("b")))
            << address;
}

TEST(FeedbackServiceTest, OnlyADottedIPv4AddressCounts) {
    // The whole text has to be four parts of at most 255. A leading zero is accepted, but 256,
    // three or five parts, IPv6 and an address wrapped in markup are not.
    const struct {
        const char* text;
        bool valid;
    } cases[] = {{"203.0.113.7", true}, {"01.2.3.4", true}, {"255.255.255.255", true},       {"256.1.1.1", false},
                 {"1.2.3", false},      {"::1", false},     {"<html>1.2.3.4</html>", false}, {"1.2.3.4.5", false}};
    for (const auto& c : cases)
        EXPECT_EQ(FeedbackService::isIPv4Address(QString::fromLatin1(c.text)), c.valid) << c.text;
}

TEST(FeedbackServiceTest, EchoServicesAreAskedInOrderUntilOneAnswersAnAddress) {
    test::LocalServer echo;
    // Atomic because the handlers run on the server's threads while the test reads the count on
    // its own.
    std::atomic<int> asked{0};
    echo.server().Get("/bad-number", [&](const httplib::Request&, httplib::Response& res) {
        ++asked;
        res.set_content("256.1.1.1", "text/plain");
    });
    // A valid address sits inside the markup, so searching the reply for one instead of matching
    // all of it would stop here with the wrong answer.
    echo.server().Get("/html", [&](const httplib::Request&, httplib::Response& res) {
        ++asked;
        res.set_content("<html>203.0.113.1</html>", "text/html");
    });
    // The body alone would pass as an address; the 503 is what must rule it out.
    echo.server().Get("/status", [&](const httplib::Request&, httplib::Response& res) {
        ++asked;
        res.status = 503;
        res.set_content("203.0.113.2", "text/plain");
    });
    echo.server().Get("/good", [&](const httplib::Request&, httplib::Response& res) {
        ++asked;
        // The line feed at the end has to be trimmed: the answer expected below is the bare
        // address.
        res.set_content("203.0.113.9\n", "text/plain");
    });
    echo.start();
    const QString base = echo.baseUrl();
    FeedbackService feedback(QStringList{QStringLiteral("not a url"), base + QStringLiteral("/bad-number"),
                                         base + QStringLiteral("/html"), base + QStringLiteral("/status"),
                                         base + QStringLiteral("/good")});
    // The outer optional tells whether the callback has run, the inner one whether it brought an
    // address. Assigning an empty inner value still fills the outer one, so a look-up that found
    // nothing also ends the wait.
    std::optional<std::optional<QString>> answer;
    feedback.fetchPublicIPAddress([&](std::optional<QString> ip) { answer = ip; });
    ASSERT_TRUE(waitFor([&] { return answer.has_value(); }, 20000));
    EXPECT_EQ(*answer, QStringLiteral("203.0.113.9"));
    // Five entries but four requests: the one that is not a URL is skipped without reaching the
    // server.
    EXPECT_EQ(asked.load(), 4);
}

TEST(FeedbackServiceTest, SilentEchoServicesAreGivenUpOn) {
    // Five services that accept the connection and never answer: each is dropped after its own limit and the whole
    // look-up after its total, instead of waiting for five default time-outs.
    test::LocalServer echo;
    std::atomic<bool> release{false};
    std::atomic<int> asked{0};
    echo.server().Get("/silent", [&](const httplib::Request&, httplib::Response& res) {
        ++asked;
        // Holds the reply for up to 400 × 50 ms = 20 s, far beyond the limit for one service, yet
        // notices the release within about 50 ms.
        for (int i = 0; i < 400 && !release; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        res.set_content("203.0.113.5", "text/plain");
    });
    echo.start();
    const QString silent = echo.baseUrl() + QStringLiteral("/silent");
    FeedbackService feedback(QStringList{silent, silent, silent, silent, silent});
    std::optional<std::optional<QString>> answer;
    feedback.fetchPublicIPAddress([&](std::optional<QString> ip) { answer = ip; });
    const bool gaveUp = waitFor([&] { return answer.has_value(); }, 20000);
    // Set before the assertion, so that the waiting handlers are let go even when the look-up did
    // not give up in time.
    release = true;
    ASSERT_TRUE(gaveUp);
    EXPECT_EQ(*answer, std::nullopt);
    // Requests start at about 0, 3 and 6 s, and the total runs out at 8 s during the third.
    // Without the total, all five would be asked, over 15 s.
    EXPECT_LE(asked.load(), 3); // 3 s each within 8 s in all
}

struct ContactSupportTest : test::AccountScreenTest {
    // The order matters: the server must run before the configuration is fetched, and the
    // configuration must have arrived before the form is used, since the support address comes
    // from it. Arguments for the server therefore go in here and cannot be added later.
    void open(const QStringList& serverArgs = {}) {
        server = std::make_unique<test::DevServer>(serverArgs);
        ASSERT_TRUE(server->isRunning()) << server->output().toStdString();
        bool fetched = false;
        ConfigService::shared().fetchConfig([&] { fetched = true; });
        ASSERT_TRUE(waitFor([&] { return fetched; }, 15000));
        window.show();
        form = new ContactSupportViewController;
        window.setRootViewController(new NavigationController(form));
        ASSERT_TRUE(waitFor([&] { return form->isVisibleOnScreen(); }));
    }
    // The grid is the only row used in section 0 and the description the one in section 1. Both
    // getters give null when the table has no such cell.
    IssueTypeCell* grid() const { return qobject_cast<IssueTypeCell*>(form->tableView()->cellForItem({0, 0})); }
    IssueDescriptionCell* description() const {
        return qobject_cast<IssueDescriptionCell*>(form->tableView()->cellForItem({1, 0}));
    }

    // Declared before the window and so destroyed after it: the screens are gone by the time the
    // server stops.
    std::unique_ptr<test::DevServer> server;
    PhoneWindow window;
    ContactSupportViewController* form = nullptr;
};

TEST_F(ContactSupportTest, AnUntouchedFormNamesBothProblemsTypeFirst) {
    open();
    test::saveScreenshot(&window, QStringLiteral("support-form"));
    // Has to exist before the button is tapped, so that a mail opened by mistake is caught in its
    // list.
    URLOpener::Recorder opened;
    form->sendButtonTapped();
    auto* alert = test::waitForAlert(form);
    ASSERT_TRUE(alert);
    // Both problems share one alert, a line each, so the user does not meet the second only after
    // mending the first.
    EXPECT_EQ(alert->message(), supportText("supportIssueTypeRequired") + QLatin1Char('\n') +
                                    supportText("supportIssueDescriptionRequired"));
    EXPECT_TRUE(opened.urls().isEmpty());
}

TEST_F(ContactSupportTest, TheGridAndTheDescriptionReportToTheForm) {
    open();
    ASSERT_TRUE(grid());
    ASSERT_TRUE(description());
    EXPECT_TRUE(description()->isShowingPlaceholder());
    // The placeholder is real text in the text view, not a drawing over it. Anything reading the
    // view directly must therefore know whether the placeholder is showing.
    EXPECT_EQ(description()->textView()->text(), supportText("supportIssueDescriptionPlaceholder"));
    grid()->selectItem(3);
    EXPECT_EQ(form->selectedIssueTypeIndex(), 3);
    auto* tile = grid()->tile(3);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->cardView()->backgroundColor(), SupportIssueTypes::color(3));
    grid()->selectItem(0);
    EXPECT_EQ(form->selectedIssueTypeIndex(), 0);
    // Choosing tile 0 has to take the colour off tile 3, as only one type can be selected.
    EXPECT_NE(grid()->tile(3)->cardView()->backgroundColor(), SupportIssueTypes::color(3));

    // Focus alone must empty the view; otherwise the hint would stay in front of what the user
    // types.
    description()->textView()->becomeFirstResponder();
    ASSERT_TRUE(waitFor([&] { return !description()->isShowingPlaceholder(); }));
    EXPECT_TRUE(description()->textView()->text().isEmpty());
    description()->textView()->setText(QStringLiteral("It stops."));
    EXPECT_EQ(form->issueDescription(), QStringLiteral("It stops."));
    test::saveScreenshot(&window, QStringLiteral("support-form-filled"));
}

TEST_F(ContactSupportTest, TheMailDraftCarriesTheReportAndTheDiagnostics) {
    open();
    auto* signedIn = &UserService::shared();
    const auto [user, token] = test::registerThroughServer(server->baseUrl(), QStringLiteral("writer@example.com"),
                                                           QStringLiteral("Secret123"));
    // Signed in before sending, because the body is expected to carry the account's e-mail
    // address.
    signedIn->login(user, token);
    // The title mixes Chinese, an ampersand and tags, and is expected back unchanged: the mail is
    // plain text, so nothing may be escaped as HTML or lost in the URL.
    form->videoTitle = QStringLiteral("霸道总裁 & <b>Co</b>");
    form->episodeNumber = 3;
    form->videoId = 101;
    QList<QUrl> urls;
    // Collects the URL instead of starting a mail program, and returns true to report it as
    // opened.
    URLOpener::setHandler([&](const QUrl& url) {
        urls << url;
        return true;
    });
    const QString text = QStringLiteral("Line one & more = less\r\nline two 😀");
    // Index 3 is the type whose name the fourth line of the body must show.
    form->selectIssueType(3);
    form->setIssueDescription(text);
    // A process started without a locale (LANG unset): the mail still names the language the app speaks.
    const QLocale processLocale;
    QLocale::setDefault(QLocale::c());
    form->sendButtonTapped();
    // The loading alert is up as soon as the tap returns, while the mail follows later, after the
    // public-IP look-up; hence the long wait for the URL.
    ASSERT_TRUE(form->loadingAlert());
    ASSERT_TRUE(waitFor([&] { return !urls.isEmpty(); }, 30000));
    URLOpener::setHandler({});
    QLocale::setDefault(processLocale);
    // The loading alert must be gone and no other alert may have taken its place.
    EXPECT_TRUE(waitFor([&] { return form->presentedViewController() == nullptr; }));
    EXPECT_EQ(urls.first().scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(urls.first().path(), QStringLiteral("support@corvale.test"));
    const auto [subject, body] = mailParts(urls.first());
    EXPECT_EQ(subject, QStringLiteral("[Corvale] ") + supportText("emailSupportRequest"));
    // The report text contains a CR LF itself and so covers two of these lines. Only the fixed
    // lines at the top are checked by index; the rest is searched for in the whole body. An index
    // past the end gives an empty string, so a short body fails the comparison without a crash.
    const QStringList lines = body.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(body.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(lines.value(0), QStringLiteral("Corvale - ") + supportText("emailSupportRequest"));
    EXPECT_EQ(lines.value(3), QStringLiteral("   ") + supportText("supportIssueVideo"));
    EXPECT_TRUE(body.contains(QStringLiteral("   ") + text + QStringLiteral("\r\n")));
    EXPECT_TRUE(body.contains(QStringLiteral("   Video ID:   101\r\n")));
    // The number of spaces after each label belongs to the expected layout, so changing a column's
    // width breaks these checks.
    EXPECT_TRUE(body.contains(supportText("emailVideoTitle") + QStringLiteral(":     霸道总裁 & <b>Co</b>\r\n")));
    EXPECT_TRUE(body.contains(supportText("emailEpisodeNumber") + QStringLiteral(":   3\r\n")));
    EXPECT_TRUE(body.contains(supportText("emailEmail") + QStringLiteral(":      writer@example.com")));
    EXPECT_TRUE(body.contains(supportText("emailPublicIP") + QStringLiteral(":       203.0.113.7\r\n")));
    EXPECT_TRUE(body.contains(supportText("emailLanguage") + QStringLiteral(":       English (en_US)\r\n")))
        << body.toStdString();
    // The real operating system, not a phone's.
    EXPECT_TRUE(body.contains(QSysInfo::prettyProductName()));
    EXPECT_FALSE(body.contains(QStringLiteral("iOS")));
    // The form keeps what was written.
    EXPECT_EQ(form->issueDescription(), text);
    EXPECT_EQ(form->selectedIssueTypeIndex(), 3);
}

TEST_F(ContactSupportTest, WithoutAUsableSupportAddressNothingOpens) {
    // Written and closed before open(), which passes the path to the server as an argument.
    const QString config = test::testHome() + QStringLiteral("/remote-config.json");
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"corvSupportEmail": "support@corvale.test?cc=evil@x.test&body=hi"})");
    file.close();
    open({QStringLiteral("--remote-config"), config});
    URLOpener::Recorder opened;
    // Type and description are both filled in, so the form's own checks pass and the address is
    // the one thing left to fail.
    form->selectIssueType(0);
    form->setIssueDescription(QStringLiteral("Broken"));
    form->sendButtonTapped();
    AlertController* alert = nullptr;
    ASSERT_TRUE(waitFor(
        [&] {
            // The loading alert is presented first and may be followed by a moment with no alert
            // at all. The wait passes over both until a different alert with the error text is up.
            alert = qobject_cast<AlertController*>(form->presentedViewController());
            return alert && alert != form->loadingAlert() && alert->message() == supportText("supportSystemError");
        },
        30000));
    EXPECT_TRUE(opened.urls().isEmpty());
}

// Presented from the show page or the fullscreen player, the form's close chevron is a mouse user's only way out
// (the form stays open after sending): it shows, points the reading direction's way back, and closes the form.
TEST(PresentedSupportFormTest, TheCloseChevronShowsInBothDirectionsAndCloses) {
    // The animation switch and the layout direction belong to the whole process, so both are set
    // back at the end for the tests that follow.
    Animator::setEnabled(false);
    const struct {
        Qt::LayoutDirection direction;
        const char* symbol;
    } cases[] = {{Qt::LeftToRight, "chevron.left"}, {Qt::RightToLeft, "chevron.right"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        // Set before the window and the form are built, so that they are laid out and pick their
        // symbol in this direction from the start. Each round makes a window of its own.
        QGuiApplication::setLayoutDirection(c.direction);
        PhoneWindow window;
        auto* page = new ViewController;
        window.setRootViewController(page);
        window.show();
        auto* form = new ContactSupportViewController;
        auto* navigation = new PortraitNavigationController(form);
        page->present(navigation, true);
        ASSERT_TRUE(waitFor([&] { return form->isVisibleOnScreen(); }));
        Button* close = navigation->navigationBar()->leftButton();
        ASSERT_TRUE(close);
        ASSERT_TRUE(close->isVisible()) << "no way back for a mouse";
        // Back points left when reading left to right and right when reading right to left, so the
        // symbol has to change with the direction.
        EXPECT_EQ(close->image().symbolName(), QString::fromLatin1(c.symbol));
        EXPECT_EQ(navigation->navigationBar()->rightButton()->titleColor().resolved(), UIColor::appPrimary().resolved())
            << "Send is the app's accent";
        // A tap at the button's centre, converted to window coordinates, goes the way a user's
        // would: a button that is covered or misplaced fails here, which calling its action
        // directly would not show.
        test::Finger(&window).tap(close->mapTo(&window, close->rect().center()));
        EXPECT_TRUE(waitFor([&] { return page->presentedViewController() == nullptr; }));
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    Animator::setEnabled(true);
}

} // namespace
