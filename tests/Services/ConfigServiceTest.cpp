/*
 * Checks how ConfigService loads a stored JSON configuration, replaces it from the server and
 * turns its loosely typed values into settings. The stored copy has to be written before a service
 * is built, because the service starts out with it. The server is a function passed to the
 * constructor, whose reply a test can change between fetches. Successful replies arrive through
 * the main queue, so tests wait for a completion or a log line before they look at the result.
 * Getters then use a remote value if it is acceptable and a default otherwise.
 */
#include "Services/ConfigService.h"
#include "platform/core/AppConfig.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace corvale;

namespace {

// Supplies the description that Error::from carries into the failure log, where a test looks for
// "offline".
struct Offline {
    [[nodiscard]] QString localizedDescription() const { return QStringLiteral("offline"); }
};

// A server whose next answer the test sets: a response dictionary, or a failure when none.
struct ScriptedServer {
    std::optional<QVariantMap> reply;
    QStringList paths;
    // The returned function holds a pointer to this server, so the server must outlive the
    // services built on it. It reads the reply at call time, which lets one service succeed and
    // then fail.
    ServerRequest request() {
        return [this](const QString& path) {
            paths << path;
            if (!reply)
                return Publisher<QVariantMap>::fail(Error::from(Offline{}));
            // Delivery through the main queue means a caller sees nothing until the event loop
            // runs.
            return Publisher<QVariantMap>::just(*reply).receiveOnMain();
        };
    }
    // Wraps the configuration as data.config beside the code "100000". The parameter is a plain
    // QVariant so that a test can also pass something that is not a dictionary.
    static QVariantMap withConfig(const QVariant& config) {
        return {{QStringLiteral("code"), QStringLiteral("100000")},
                {QStringLiteral("data"), QVariantMap{{QStringLiteral("config"), config}}}};
    }
};

struct ConfigServiceTest : testing::Test {
    ScriptedServer server;
    int updates = 0;
    // Counts announcements. The token is a member so that the observer lasts as long as the
    // fixture, and the counter starts at 0 for each test.
    NotificationToken token = NotificationCenter::defaultCenter().addObserver(
        ConfigService::configDidUpdate, nullptr, [this](const Notification&) { ++updates; });

    static void store(const QByteArray& bytes) { UserDefaults::standard().set(QStringLiteral("clientConfig"), bytes); }
    static std::unique_ptr<ConfigService> makeService(ScriptedServer& s) {
        return std::make_unique<ConfigService>(s.request());
    }
    // Builds a service over a cached configuration given as JSON text.
    std::unique_ptr<ConfigService> withConfig(const char* json) {
        // Storing comes first: a service built earlier would have started with the previous copy.
        store(QByteArray(json));
        return makeService(server);
    }
};

} // namespace

TEST_F(ConfigServiceTest, SuccessfulFetchReplacesStoresAndAnnounces) {
    store(R"({"corvOld":1})");
    auto service = makeService(server);
    EXPECT_EQ(service->cachedConfig().size(), 1);
    // The new reply shares no key with the stored copy, so replacing can be told from merging.
    server.reply = ScriptedServer::withConfig(QVariantMap{{QStringLiteral("corvDefaultResolution"), 4}});
    bool completed = false;
    service->fetchConfig([&] { completed = true; });
    ASSERT_TRUE(test::waitFor([&] { return completed; }));
    EXPECT_EQ(server.paths, QStringList{QStringLiteral("/qorn/abtest/config")});
    EXPECT_TRUE(service->hasFetchedConfig());
    // A merge would have kept this key.
    EXPECT_FALSE(service->cachedConfig().contains(QStringLiteral("corvOld")));
    EXPECT_EQ(updates, 1);
    // Read back from the store rather than the service, to show that the new configuration was
    // written out.
    const auto stored = QJsonDocument::fromJson(*UserDefaults::standard().data(QStringLiteral("clientConfig")));
    EXPECT_EQ(stored.object().value(QStringLiteral("corvDefaultResolution")).toInt(), 4);
    EXPECT_EQ(makeService(server)->defaultResolution(), 4); // the next launch starts with it
}

// An empty dictionary is a valid answer, not a failure: it removes the stored "US", the getter
// returns to its default regions, and observers are still told.
TEST_F(ConfigServiceTest, EmptyConfigEmptiesEverythingAndStillCounts) {
    auto service = withConfig(R"({"corvBlockedRegions":"US"})");
    server.reply = ScriptedServer::withConfig(QVariantMap());
    bool completed = false;
    service->fetchConfig([&] { completed = true; });
    ASSERT_TRUE(test::waitFor([&] { return completed; }));
    EXPECT_TRUE(service->cachedConfig().isEmpty());
    EXPECT_EQ(service->blockedRegions(), (QStringList{"TH", "SG", "CN"}));
    EXPECT_EQ(updates, 1);
}

TEST_F(ConfigServiceTest, WrongShapeOrFailureChangesNothing) {
    Log::Capture log;
    auto service = withConfig(R"({"corvDefaultResolution":2})");
    bool completed = false;
    // A list where a dictionary is expected makes the reply well formed but unusable.
    server.reply = ScriptedServer::withConfig(QVariantList{1, 2});
    service->fetchConfig([&] { completed = true; });
    // The log line is waited for because the completion does not run on this path.
    ASSERT_TRUE(
        test::waitFor([&] { return log.contains(QStringLiteral("⚠️ 客户端配置响应格式不正确")); }));
    // With no reply set, the next request fails.
    server.reply.reset();
    service->fetchConfig([&] { completed = true; });
    // Runs the event loop for a while so that a wrongly sent completion or announcement would show
    // up in the checks below.
    test::spin(20);
    EXPECT_TRUE(log.contains(QStringLiteral("❌ 获取客户端配置失败: offline")));
    EXPECT_TRUE(log.contains(QStringLiteral("ℹ️ 继续使用之前缓存的配置")));
    EXPECT_FALSE(completed);
    EXPECT_FALSE(service->hasFetchedConfig());
    // 2 is the stored value, while the default is 3, so the old configuration is still in use.
    EXPECT_EQ(service->defaultResolution(), 2);
    EXPECT_EQ(updates, 0);
}

TEST_F(ConfigServiceTest, CorruptOrOddStoredCopyLeavesDefaults) {
    for (const auto& stored : {QByteArray("{not json"), QByteArray("[1,2]"), QByteArray("\"text\"")}) {
        // A fresh capture for each stored copy keeps an earlier parse error from being counted
        // again.
        Log::Capture log;
        store(stored);
        auto service = makeService(server);
        EXPECT_TRUE(service->cachedConfig().isEmpty());
        EXPECT_EQ(service->defaultResolution(), 3);
        EXPECT_EQ(service->unsupportedRegions(), (QStringList{"IN", "CN"}));
        if (stored != "\"text\"") { // Qt's parser may take or refuse a bare top-level text; both leave defaults
            // "{not json" fails to parse and is logged. "[1,2]" is valid JSON but not an object,
            // so it is dropped without that message.
            EXPECT_EQ(log.contains(QStringLiteral("❌ 解析本地配置失败: ")), stored.startsWith('{'));
        }
    }
}

// Whole numbers pass as a number or as text, so 12, "12" and 12.0 give 12 and "+7" gives 7.
// Fractions, text with a trailing space, lists and missing keys give nothing, and so does the
// twenty-digit number, which is beyond the range of qint64.
TEST_F(ConfigServiceTest, IntValueRules) {
    auto service = withConfig(
        R"({"n":12,"t":"12","f":12.0,"h":"12.5","s":"12 ","p":"+7","x":12.5,"l":[1],"big":"99999999999999999999"})");
    for (const auto& [key, expected] :
         {std::pair{"n", std::optional<qint64>(12)}, std::pair{"t", std::optional<qint64>(12)},
          std::pair{"f", std::optional<qint64>(12)}, std::pair{"p", std::optional<qint64>(7)},
          std::pair{"h", std::optional<qint64>()}, std::pair{"s", std::optional<qint64>()},
          std::pair{"x", std::optional<qint64>()}, std::pair{"l", std::optional<qint64>()},
          std::pair{"big", std::optional<qint64>()}, std::pair{"missing", std::optional<qint64>()}})
        EXPECT_EQ(service->intValue(QString::fromLatin1(key)), expected) << key;
}

// True, 1 and "1" are true. Other whole numbers and the text "true" are false, not absent, so a
// caller's fallback does not apply to them. 0.5 and a missing key give no value.
TEST_F(ConfigServiceTest, BoolValueRules) {
    auto service = withConfig(R"({"t":true,"f":false,"one":1,"zero":0,"two":2,"s1":"1","strue":"true","half":0.5})");
    for (const auto& [key, expected] :
         {std::pair{"t", std::optional<bool>(true)}, std::pair{"one", std::optional<bool>(true)},
          std::pair{"s1", std::optional<bool>(true)}, std::pair{"f", std::optional<bool>(false)},
          std::pair{"zero", std::optional<bool>(false)}, std::pair{"two", std::optional<bool>(false)},
          std::pair{"strue", std::optional<bool>(false)}, std::pair{"half", std::optional<bool>()},
          std::pair{"missing", std::optional<bool>()}})
        EXPECT_EQ(service->boolValue(QString::fromLatin1(key)), expected) << key;
}

// The text is split at commas, stripped of spaces and tabs, upper-cased and rid of empty parts. If
// nothing remains, or the value is not text, the default list applies. A newline is not stripped,
// so "us\n" becomes "US\n".
TEST_F(ConfigServiceTest, RegionLists) {
    struct Case {
        const char* json;
        QStringList blocked;
    };
    for (const auto& c :
         {Case{R"({"corvBlockedRegions":" th , sg,,cn\t"})", {"TH", "SG", "CN"}},
          Case{R"({"corvBlockedRegions":"us"})", {"US"}}, Case{R"({"corvBlockedRegions":""})", {"TH", "SG", "CN"}},
          Case{R"({"corvBlockedRegions":" , "})", {"TH", "SG", "CN"}},
          Case{R"({"corvBlockedRegions":5})", {"TH", "SG", "CN"}}, Case{R"({"corvBlockedRegions":"us\n"})", {"US\n"}}})
        EXPECT_EQ(withConfig(c.json)->blockedRegions(), c.blocked) << c.json;
}

// The viewer's choice wins if it is acceptable: 4 beats the configured 2. A choice of 7 is ignored
// and the configured "2" is used, even as text. A configured 6 is refused too, which leaves the
// default 3.
TEST_F(ConfigServiceTest, DefaultResolutionPrefersTheViewersChoice) {
    auto& defaults = UserDefaults::standard();
    struct Case {
        std::optional<int> chosen;
        const char* json;
        int expected;
    };
    for (const auto& c : {Case{4, R"({"corvDefaultResolution":2})", 4}, Case{7, R"({"corvDefaultResolution":"2"})", 2},
                          Case{std::nullopt, "{}", 3}, Case{std::nullopt, R"({"corvDefaultResolution":6})", 3}}) {
        // The choice lives under its own key, which storing a configuration does not touch, so it
        // must be removed or the previous case's value would carry over.
        if (c.chosen)
            defaults.set(QStringLiteral("user_default_resolution"), *c.chosen);
        else
            defaults.remove(QStringLiteral("user_default_resolution"));
        EXPECT_EQ(withConfig(c.json)->defaultResolution(), c.expected) << c.json;
    }
}

TEST_F(ConfigServiceTest, RemoteUrlsAndKeysAreUsedOnlyWhenSound) {
    // The built-in settings are read from the file named by this environment variable. Their
    // values differ from the remote ones below, so each result shows where it came from.
    QFile conf(qEnvironmentVariable("CORVALE_CONFIG"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("[realtimeDatabase]\nurl=https://default.example\n[translator]\nkey=built\n[store]\nurl=https://store."
               "example/app\n");
    // Closing writes out buffered text, so it must come before the reload.
    conf.close();
    AppConfig::reload();

    // The text parses as a URL, but its scheme is not a web one, so the built-in address is used.
    EXPECT_EQ(withConfig(R"({"corvFirebaseDatabaseURL":"javascript:void"})")->firebaseDatabaseURL(),
              QUrl("https://default.example"));
    // The right scheme is not enough: without a host the address is refused.
    EXPECT_EQ(withConfig(R"({"corvFirebaseDatabaseURL":"https://"})")->firebaseDatabaseURL(),
              QUrl("https://default.example"));
    EXPECT_EQ(withConfig(R"({"corvFirebaseDatabaseURL":"https://db.example"})")->firebaseDatabaseURL(),
              QUrl("https://db.example"));
    // The session token rides in the database URL's query: plain http only to this machine.
    EXPECT_EQ(withConfig(R"({"corvFirebaseDatabaseURL":"http://db.example"})")->firebaseDatabaseURL(),
              QUrl("https://default.example"));
    EXPECT_EQ(withConfig(R"({"corvFirebaseDatabaseURL":"http://127.0.0.1:9000"})")->firebaseDatabaseURL(),
              QUrl("http://127.0.0.1:9000"));
    EXPECT_EQ(withConfig(R"({"corvFirebaseDatabaseURL":"http://localhost:9000"})")->firebaseDatabaseURL(),
              QUrl("http://localhost:9000"));
    // An empty remote key counts as missing and does not blank out the built-in one.
    EXPECT_EQ(withConfig(R"({"corvAzureTranslatorApiKey":""})")->translatorApiKey(), QStringLiteral("built"));
    EXPECT_EQ(withConfig(R"({"corvAzureTranslatorApiKey":"remote"})")->translatorApiKey(), QStringLiteral("remote"));
    // The store link follows the same rule as the database address: plain http is refused for
    // another host and accepted for 127.0.0.1.
    EXPECT_EQ(withConfig(R"({"corvAppStoreURL":"http://evil.example"})")->appStoreURL(),
              QUrl("https://store.example/app"));
    EXPECT_EQ(withConfig(R"({"corvAppStoreURL":"http://127.0.0.1:8080/app"})")->appStoreURL(),
              QUrl("http://127.0.0.1:8080/app"));
}
