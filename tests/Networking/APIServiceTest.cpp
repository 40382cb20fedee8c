#include "Networking/APIService.h"
#include "Networking/APIEnvironment.h"
#include "Networking/APIError.h"
#include "Networking/APIResponseCode.h"
#include "Networking/CryptoService.h"
#include "Networking/TimeStampManager.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "support/SuccessCodeForms.h"
#include "support/TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace corvale;

namespace {

const APIConfiguration apiConfig{QStringLiteral("http://127.0.0.1:9"),
                                 QStringLiteral("abcdefghijklmnopqrstuvwxyz012345"),
                                 QStringLiteral("ZYXWVUTSRQPONMLKJIHGFEDCBA543210"), QStringLiteral("0123456789abcdef"),
                                 QStringLiteral("signingkeysigningkeysigningkey12")};

// A transport that records what it is asked to send and answers with a scripted reply on the main queue.
class ScriptedHTTPClient final : public HTTPClient {
public:
    mutable QList<APIRequest> sent;
    QByteArray body = R"({"code":"100000"})";
    QList<QPair<QByteArray, QByteArray>> headers;
    std::optional<Error> failure;
    // Runs on the main queue just before the reply is handed over, as other work arrives while a reply travels.
    std::function<void()> whileReplying;

    Publisher<HTTPReply> send(const APIRequest& request) const override {
        MainQueue::sync([this, request] { sent.append(request); });
        auto reply = HTTPReply{body, {request.url, 200, headers}};
        auto error = failure;
        return Publisher<HTTPReply>([reply, error, whileReplying = whileReplying](Subscriber<HTTPReply> s) {
            MainQueue::async([reply, error, s, whileReplying] {
                if (whileReplying)
                    whileReplying();
                if (error) {
                    s.fail(*error);
                    return;
                }
                s.send(reply);
                s.finish();
            });
            return std::function<void()>();
        });
    }
};

struct RequestOutcome {
    std::optional<QVariantMap> value;
    std::optional<Error> error;
    bool onMainThread = false;
};

RequestOutcome runRequest(const Publisher<QVariantMap>& publisher) {
    RequestOutcome outcome;
    bool done = false;
    auto cancellable = publisher.sink(
        [&](Completion c) {
            outcome.error = c.error;
            outcome.onMainThread = MainQueue::isMainThread();
            done = true;
        },
        [&](QVariantMap v) { outcome.value = std::move(v); });
    EXPECT_TRUE(test::waitFor([&] { return done; }));
    return outcome;
}

QVariantMap sentParameters(const APIRequest& request) {
    QString p;
    if (request.method == HTTPMethod::GET)
        p = QUrlQuery(request.url).queryItemValue(QStringLiteral("p"), QUrl::FullyDecoded);
    else
        p = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("p")).toString();
    const auto json = CryptoService::decrypt(QByteArray::fromBase64(p.toLatin1()), apiConfig.requestKey, apiConfig.iv);
    return QJsonDocument::fromJson(json.value()).object().toVariantMap();
}

class APIServiceTest : public testing::Test {
protected:
    std::shared_ptr<ScriptedHTTPClient> client = std::make_shared<ScriptedHTTPClient>();
    TimeStampManager clock;
    std::shared_ptr<APIService> service = APIService::create(client, apiConfig, clock);

    RequestOutcome reply(const QByteArray& body) {
        client->body = body;
        return runRequest(service->request(QStringLiteral("/qorn/x"), HTTPMethod::GET));
    }
};

} // namespace

TEST_F(APIServiceTest, BusinessCodesDecideSuccess) {
    const struct {
        const char* body;
        bool success;
        qint64 code;
        std::optional<QString> message;
    } cases[] = {
        {R"({"code":100000})", true, 0, {}},
        {R"({"code":"100000"})", true, 0, {}},
        {R"({"code":200})", true, 0, {}},
        {R"({"code":0})", true, 0, {}},
        {R"({"data":{"a":1}})", true, 0, {}},
        {R"({"code":"200"})", false, 200, {}},
        {R"({"code":"0"})", false, 0, {}},
        {R"({"code":"100001","msg":"x"})", false, 100001, QStringLiteral("x")},
        {R"({"code":"abc"})", false, 0, {}},
        {R"({"code":""})", false, 0, {}},
        {R"({"code":"-12"})", false, -12, {}},
        {R"({"code":500})", false, 500, {}},
        {R"({"code":500,"msg":"busy"})", false, 500, QStringLiteral("busy")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const auto outcome = reply(c.body);
        EXPECT_TRUE(outcome.onMainThread);
        if (c.success) {
            ASSERT_TRUE(outcome.value.has_value());
            EXPECT_FALSE(outcome.error.has_value());
            continue;
        }
        ASSERT_TRUE(outcome.error && outcome.error->is<APIError>());
        const auto* error = outcome.error->as<APIError>();
        EXPECT_EQ(error->kind, APIError::Kind::serverError);
        EXPECT_EQ(error->code, c.code);
        EXPECT_EQ(error->message, c.message);
    }
    EXPECT_EQ(reply(R"({"code":"100001","msg":"x"})").error->localizedDescription(),
              QStringLiteral("Server error (100001): x"));
    EXPECT_EQ(reply(R"({"code":500})").error->localizedDescription(), QStringLiteral("Server error: 500"));
}

TEST_F(APIServiceTest, AReplyReachesItsSubscriberInTheTurnTheTransportHandsItOver) {
    // Work queued on the GUI thread while a reply travels (a page's first paint) must not hold the reply back.
    QStringList seen;
    client->whileReplying = [&seen] { MainQueue::async([&seen] { seen << QStringLiteral("queued meanwhile"); }); };
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failure" : "success");
        seen.clear();
        client->failure =
            fails ? std::optional<Error>(Error::make(QStringLiteral("net"), 1, QStringLiteral("x"))) : std::nullopt;
        auto c = service->request(QStringLiteral("/qorn/x"), HTTPMethod::GET)
                     .sink([&seen](const Completion&) { seen << QStringLiteral("reply"); }, [](QVariantMap) {});
        ASSERT_TRUE(test::waitFor([&] { return seen.size() == 2; }));
        EXPECT_EQ(seen, (QStringList{QStringLiteral("reply"), QStringLiteral("queued meanwhile")}));
    }
}

TEST_F(APIServiceTest, TheSuccessCodeIsReadAsTheRepliesReadersReadIt) {
    for (const auto& form : test::successCodeForms()) {
        SCOPED_TRACE(form.name);
        const auto outcome =
            reply(QJsonDocument(QJsonObject{{QStringLiteral("code"), QJsonValue::fromVariant(form.code)}}).toJson());
        EXPECT_EQ(outcome.value.has_value(), form.success);
        if (!form.success) {
            ASSERT_TRUE(outcome.error && outcome.error->is<APIError>());
            EXPECT_EQ(outcome.error->as<APIError>()->code, APIResponseCode::number(form.code).value_or(0));
        }
    }
}

TEST_F(APIServiceTest, SuccessKeepsTheWholeEnvelope) {
    const auto outcome = reply(R"({"code":"100000","msg":"ok","time":1,"data":{"list":[]}})");
    ASSERT_TRUE(outcome.value);
    EXPECT_EQ(outcome.value->keys(), (QStringList{"code", "data", "msg", "time"}));
}

TEST_F(APIServiceTest, EndpointsSendTheirParameters) {
    const struct {
        const char* name;
        Publisher<QVariantMap> call;
        const char* path;
        HTTPMethod method;
        QVariantMap parameters;
    } cases[] = {
        {"assigned",
         service->fetchAssignedVideos(1, 20),
         "/qorn/show/assign/list",
         HTTPMethod::GET,
         {{"page", 1}, {"limit", 20}}},
        {"recommend",
         service->fetchRecommendVideos(2, 10),
         "/qorn/show/recommend/list",
         HTTPMethod::GET,
         {{"page", 2}, {"limit", 10}}},
        {"banners",
         service->fetchBanners(1, 10),
         "/qorn/market/banner/list",
         HTTPMethod::GET,
         {{"page", 1}, {"limit", 10}}},
        {"detail 1080p",
         service->fetchShowDetail(7, 5),
         "/qorn/show/detail",
         HTTPMethod::GET,
         {{"show_id", 7}, {"resolution", 5}}},
        {"detail code 1", service->fetchShowDetail(7, 1), "/qorn/show/detail", HTTPMethod::GET, {{"show_id", 7}}},
        {"detail code 6", service->fetchShowDetail(7, 6), "/qorn/show/detail", HTTPMethod::GET, {{"show_id", 7}}},
        {"detail no code", service->fetchShowDetail(7), "/qorn/show/detail", HTTPMethod::GET, {{"show_id", 7}}},
        {"episode",
         service->fetchEpisodeDetail(7, 70, 9),
         "/qorn/episode/detail",
         HTTPMethod::GET,
         {{"show_id", 7}, {"episode_id", 70}, {"resolution", 9}}},
        {"episode bare", service->fetchEpisodeDetail(7), "/qorn/episode/detail", HTTPMethod::GET, {{"show_id", 7}}},
        {"download",
         service->fetchEpisodeDownload(7, 70, 4),
         "/qorn/episode/download",
         HTTPMethod::GET,
         {{"show_id", 7}, {"episode_id", 70}, {"resolution", 4}}},
        {"search",
         service->searchShows(QStringLiteral("爱"), 1, 20),
         "/qorn/show/search",
         HTTPMethod::GET,
         {{"keyword", QStringLiteral("爱")}, {"page", 1}, {"limit", 20}}},
        {"third",
         service->loginWithThirdParty(1, QStringLiteral("id-token")),
         "/qorn/user/login/third",
         HTTPMethod::POST,
         {{"auth_type", 1}, {"auth_token", "id-token"}}},
        {"email login",
         service->loginWithEmail(QStringLiteral("a@b.c"), QStringLiteral("pw")),
         "/qorn/user/email/login",
         HTTPMethod::POST,
         {{"email", "a@b.c"}, {"password", "pw"}}},
        {"code",
         service->sendEmailCode(QStringLiteral("a@b.c"), 2),
         "/qorn/user/email/code/send",
         HTTPMethod::POST,
         {{"email", "a@b.c"}, {"use_type", 2}}},
        {"reset",
         service->resetPassword(QStringLiteral("a@b.c"), QStringLiteral("123456"), QStringLiteral("pw")),
         "/qorn/user/email/password/reset",
         HTTPMethod::POST,
         {{"email", "a@b.c"}, {"code", "123456"}, {"password", "pw"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        client->sent.clear();
        runRequest(c.call);
        ASSERT_EQ(client->sent.size(), 1);
        EXPECT_EQ(client->sent.first().url.path(), QString::fromLatin1(c.path));
        EXPECT_EQ(client->sent.first().method, c.method);
        const auto sent = sentParameters(client->sent.first());
        EXPECT_EQ(sent.keys(), c.parameters.keys());
        for (auto it = c.parameters.begin(); it != c.parameters.end(); ++it)
            EXPECT_EQ(sent.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
    }
}

TEST_F(APIServiceTest, SendEmailCodeLogsAMaskedAddressOnly) {
    Log::Capture capture;
    runRequest(service->sendEmailCode(QStringLiteral("someone@example.com"), 1));
    EXPECT_TRUE(capture.contains(QStringLiteral("📧 [sendEmailCode]")));
    for (const auto& line : capture.lines())
        EXPECT_FALSE(line.contains(QStringLiteral("someone@example.com"))) << line.toStdString();
}

TEST_F(APIServiceTest, EverySubscriptionSendsItsOwnRequest) {
    const auto publisher = service->request(QStringLiteral("/qorn/x"), HTTPMethod::GET);
    EXPECT_TRUE(client->sent.isEmpty()); // nothing until subscribed
    runRequest(publisher);
    runRequest(publisher);
    ASSERT_EQ(client->sent.size(), 2);
    EXPECT_NE(client->sent[0].headers.value(QStringLiteral("X-Reqid")),
              client->sent[1].headers.value(QStringLiteral("X-Reqid")));
}

TEST_F(APIServiceTest, AVanishedServiceFailsWithInvalidResponse) {
    const auto publisher = service->request(QStringLiteral("/qorn/x"), HTTPMethod::GET);
    service.reset();
    const auto outcome = runRequest(publisher);
    ASSERT_TRUE(outcome.error && outcome.error->is<APIError>());
    EXPECT_EQ(outcome.error->as<APIError>()->kind, APIError::Kind::invalidResponse);
}

TEST_F(APIServiceTest, ReviewModeFlagFollowsTheConfigurationHeaderOnly) {
    EXPECT_EQ(service->latestVStatus(), QStringLiteral("ing"));
    int posted = 0;
    auto token = NotificationCenter::defaultCenter().addObserver(APIServiceVStatusDidChangeNotification, nullptr,
                                                                 [&](const Notification&) { ++posted; });
    client->headers = {{"VStatus", "1"}};
    runRequest(service->request(QStringLiteral("/qorn/show/list"), HTTPMethod::GET));
    EXPECT_EQ(service->latestVStatus(), QStringLiteral("ing"));
    EXPECT_EQ(posted, 0);

    // A failing configuration answer still updates the flag.
    client->body = R"({"code":"100001"})";
    runRequest(service->request(QStringLiteral("/qorn/abtest/config"), HTTPMethod::GET));
    EXPECT_EQ(service->latestVStatus(), QStringLiteral("1"));
    EXPECT_EQ(UserDefaults::standard().string(QStringLiteral("vstatus")), QStringLiteral("1"));
    EXPECT_EQ(posted, 1);

    runRequest(service->request(QStringLiteral("/qorn/abtest/config"), HTTPMethod::GET));
    EXPECT_EQ(posted, 1); // the same value again posts nothing
    client->headers.clear();
    runRequest(service->request(QStringLiteral("/qorn/abtest/config"), HTTPMethod::GET));
    EXPECT_EQ(service->latestVStatus(), QStringLiteral("1"));

    // A new instance starts from the cached value.
    EXPECT_EQ(APIService::create(client, apiConfig, clock)->latestVStatus(), QStringLiteral("1"));
}

TEST_F(APIServiceTest, SeveralExpiredSessionRepliesSignOutOnce) {
    QString token = QStringLiteral("session-1");
    int logouts = 0;
    APIEnvironment environment;
    environment.userToken = [&token] { return token; };
    environment.logoutKeepingLocalData = [&] {
        ++logouts;
        token.clear();
    };
    APIEnvironment::install(environment);

    client->body = R"({"code":100005,"msg":"token expired"})";
    std::vector<RequestOutcome> outcomes(3);
    std::vector<AnyCancellable> cancellables;
    int done = 0;
    for (auto& outcome : outcomes)
        cancellables.push_back(service->request(QStringLiteral("/qorn/user/info"), HTTPMethod::GET)
                                   .sink(
                                       [&outcome, &done](Completion c) {
                                           outcome.error = c.error;
                                           ++done;
                                       },
                                       [](QVariantMap) {}));
    ASSERT_TRUE(test::waitFor([&] { return done == 3; }));
    EXPECT_EQ(logouts, 1);
    EXPECT_EQ(UserDefaults::standard().boolean(QStringLiteral("pending_logout_data_choice")), true);
    for (const auto& outcome : outcomes) {
        ASSERT_TRUE(outcome.error && outcome.error->is<APIError>());
        EXPECT_EQ(outcome.error->as<APIError>()->code, 100005);
    }

    // A new session that expires later signs out again.
    token = QStringLiteral("session-2");
    runRequest(service->request(QStringLiteral("/qorn/user/info"), HTTPMethod::GET));
    EXPECT_EQ(logouts, 2);
}

// "No such account" to the profile call made with the session means the account was deleted elsewhere: the viewer
// is signed out as for an expired session, and the question that follows says why. The same code from any other
// call (a code sent to an unknown address) signs nobody out.
TEST_F(APIServiceTest, AProfileCallAnsweredNoSuchAccountSignsOutSayingTheAccountIsGone) {
    struct Case {
        const char* name;
        const char* path;
        const char* body;
        bool signsOut;
        bool accountGone;
    };
    const Case cases[] = {
        {"profile, no such account", "/qorn/user/info", R"({"code":"100103","msg":"no such account"})", true, true},
        {"profile, session expired", "/qorn/user/info", R"({"code":100005,"msg":"token expired"})", true, false},
        {"code request, no such account", "/qorn/user/email/code/send", R"({"code":"100103","msg":"no such account"})",
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaults::standard().remove(QStringLiteral("pending_logout_data_choice"));
        UserDefaults::standard().set(QStringLiteral("pending_logout_account_gone"), !c.accountGone);
        QString token = QStringLiteral("session-") + QString::fromLatin1(c.name);
        int logouts = 0;
        APIEnvironment environment;
        environment.userToken = [&token] { return token; };
        environment.logoutKeepingLocalData = [&] {
            ++logouts;
            token.clear();
        };
        APIEnvironment::install(environment);
        client->body = c.body;
        const auto outcome = runRequest(service->request(QString::fromLatin1(c.path), HTTPMethod::GET));
        EXPECT_TRUE(outcome.error.has_value());
        EXPECT_EQ(logouts, c.signsOut ? 1 : 0);
        if (c.signsOut) {
            EXPECT_EQ(UserDefaults::standard().boolean(QStringLiteral("pending_logout_data_choice")), true);
            EXPECT_EQ(UserDefaults::standard().boolean(QStringLiteral("pending_logout_account_gone")).value_or(false),
                      c.accountGone);
        }
    }
}

TEST_F(APIServiceTest, ClockIsCorrectedBeforeTheCodeIsTested) {
    const auto serverTime = QDateTime::currentSecsSinceEpoch() + 3600;
    const auto outcome = reply(QStringLiteral(R"({"code":"100001","time":%1})").arg(serverTime).toUtf8());
    EXPECT_TRUE(outcome.error.has_value());
    EXPECT_NEAR(clock.timeAdjustDiff(), 3600, 2);
}
