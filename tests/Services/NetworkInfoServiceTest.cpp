#include "Services/NetworkInfoService.h"
#include "Services/AppStartupCoordinator.h"
#include "Services/ConfigService.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "support/FakeNetworkPathSource.h"
#include "support/TestSupport.h"

#include <QJsonDocument>

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

using namespace corvale;
using Type = NetworkTransport;
using Path = NetworkPath;

namespace {

Path path(bool satisfied, QList<NetworkInterface> interfaces) {
    Path p;
    p.status = satisfied ? Path::Status::satisfied : Path::Status::unsatisfied;
    p.availableInterfaces = std::move(interfaces);
    return p;
}

// The geo-IP endpoint: answers what the test sets, counts lookups, and can hold the answers of chosen lookups
// (numbered from 1) until the test lets them go.
struct GeoIPServer {
    std::mutex mutex;
    std::condition_variable released;
    int status = 200;
    std::string body = R"({"ip":"1.2.3.4","country":"Thailand","country_code":"th"})";
    std::map<int, std::string> bodyOfLookup;
    std::set<int> held;
    std::atomic<int> lookups{0};
    // Last, so that it is destroyed first: its handler uses the members above until it has stopped.
    test::LocalServer local;
    GeoIPServer() {
        local.server().Get("/json", [this](const httplib::Request&, httplib::Response& res) {
            const int number = ++lookups;
            std::unique_lock lock(mutex);
            released.wait(lock, [&] { return !held.contains(number); });
            res.status = status;
            const auto own = bodyOfLookup.find(number);
            res.set_content(own != bodyOfLookup.end() ? own->second : body, "application/json");
        });
        local.start();
    }
    ~GeoIPServer() { release(); }
    void answer(int s, std::string b) {
        std::lock_guard lock(mutex);
        status = s;
        body = std::move(b);
    }
    void answerLookups(std::map<int, std::string> bodies) {
        std::lock_guard lock(mutex);
        bodyOfLookup = std::move(bodies);
    }
    void hold(int lookup) {
        std::lock_guard lock(mutex);
        held.insert(lookup);
    }
    void release(std::optional<int> lookup = std::nullopt) {
        {
            std::lock_guard lock(mutex);
            if (lookup)
                held.erase(*lookup);
            else
                held.clear();
        }
        released.notify_all();
    }
    QUrl url() const { return QUrl(local.baseUrl() + QStringLiteral("/json")); }
};

struct NetworkInfoServiceTest : testing::Test {
    std::shared_ptr<FakeNetworkPathSource> source;
    double now = 1'800'000'000;
    QStringList blocked{QStringLiteral("TH"), QStringLiteral("SG"), QStringLiteral("CN")};
    QStringList unsupported{QStringLiteral("IN"), QStringLiteral("CN")};
    GeoIPServer geo;
    QList<QVariantMap> statusPosts;
    QList<QVariantMap> regionPosts;
    std::vector<NotificationToken> tokens;

    std::unique_ptr<NetworkInfoService> make(Path initial = path(true, {{QStringLiteral("en0"), Type::wifi}}),
                                             QUrl geoURL = {}) {
        source = std::make_shared<FakeNetworkPathSource>(initial);
        NetworkInfoService::Dependencies deps;
        deps.pathSource = source;
        deps.geoIPURL = geoURL.isEmpty() ? geo.url() : geoURL;
        deps.now = [this] { return now; };
        deps.systemRegion = QStringLiteral("US");
        deps.blockedRegions = [this] { return blocked; };
        deps.unsupportedRegions = [this] { return unsupported; };
        tokens.push_back(NotificationCenter::defaultCenter().addObserver(
            NetworkInfoService::networkStatusDidChange, nullptr,
            [this](const Notification& n) { statusPosts << n.userInfo; }));
        tokens.push_back(NotificationCenter::defaultCenter().addObserver(
            NetworkInfoService::regionDidChange, nullptr,
            [this](const Notification& n) { regionPosts << n.userInfo; }));
        auto service = std::make_unique<NetworkInfoService>(std::move(deps));
        test::spin(10);
        return service;
    }
    // Reports from a worker thread, as the system's monitor would.
    void report(const Path& p) {
        std::thread([this, p] { source->report(p); }).join();
        test::spin(30);
    }
    static void setVStatus(const QString& value) { UserDefaults::standard().set(QStringLiteral("vstatus"), value); }
    void storeCache(const char* json, double age) {
        UserDefaults::standard().set(NetworkInfoService::cacheKey, QByteArray(json));
        UserDefaults::standard().set(NetworkInfoService::cacheTimestampKey, now - age);
    }
    static bool refresh(NetworkInfoService& service) {
        std::optional<bool> result;
        service.refreshRegionStatus([&](bool blocked) { result = blocked; });
        EXPECT_TRUE(test::waitFor([&] { return result.has_value(); }));
        return result.value_or(false);
    }
};

} // namespace

TEST_F(NetworkInfoServiceTest, PathRules) {
    struct Case {
        Path path;
        bool wifi;
        bool vpn;
        QString typeName;
    };
    const std::vector<Case> cases{
        {path(true, {}), true, false, QStringLiteral("未知")},
        {path(true, {{QStringLiteral("rmnet0"), Type::cellular}}), false, false, QStringLiteral("Cellular")},
        {path(true, {{QStringLiteral("en0"), Type::wifi}, {QStringLiteral("pdp_ip0"), Type::cellular}}), true, false,
         QStringLiteral("WiFi")},
        {path(true, {{QStringLiteral("lo"), Type::loopback}}), true, false, QStringLiteral("Loopback")},
        {path(false, {{QStringLiteral("en0"), Type::wifi}}), false, false, QStringLiteral("WiFi")},
        {path(true, {{QStringLiteral("utun3"), Type::other}}), true, true, QStringLiteral("Other")},
        {path(true, {{QStringLiteral("eth0"), Type::wiredEthernet}, {QStringLiteral("IPSEC0"), Type::other}}), true,
         true, QStringLiteral("Ethernet")},
        {path(true, {{QStringLiteral("ppp0"), Type::other}}), true, true, QStringLiteral("Other")},
        {path(true, {{QStringLiteral("wg0"), Type::other}}), true, true, QStringLiteral("Other")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NetworkInfoService::detectWiFi(c.path), c.wifi);
        EXPECT_EQ(NetworkInfoService::detectVPN(c.path), c.vpn);
        EXPECT_EQ(NetworkInfoService::connectionTypeName(c.path.availableInterfaces.isEmpty()
                                                             ? std::nullopt
                                                             : std::optional(c.path.availableInterfaces[0].type)),
                  c.typeName);
    }
}

TEST_F(NetworkInfoServiceTest, ChangesPostOnceWithTheirDetailsAndIdenticalReportsPostNothing) {
    auto service = make();
    int wifiAssignments = 0;
    QObject::connect(service.get(), &NetworkInfoService::isWiFiChanged, [&](bool) { ++wifiAssignments; });
    // The monitor delivers the current path once at start: the type was unknown before.
    ASSERT_TRUE(test::waitFor([&] { return !statusPosts.isEmpty(); }));
    ASSERT_EQ(statusPosts.size(), 1);
    EXPECT_EQ(statusPosts[0].value("previousConnectionType").toString(), QStringLiteral("未知"));
    EXPECT_EQ(statusPosts[0].value("connectionType").toString(), QStringLiteral("WiFi"));

    // Under load the first report may arrive after the connection above: count from here.
    const int assignmentsBefore = wifiAssignments;
    report(path(true, {{QStringLiteral("en0"), Type::wifi}}));
    EXPECT_TRUE(test::waitFor([&] { return wifiAssignments == assignmentsBefore + 1; })); // re-assigned all the same
    EXPECT_EQ(statusPosts.size(), 1);

    report(path(true, {{QStringLiteral("en0"), Type::wifi}, {QStringLiteral("utun2"), Type::other}}));
    ASSERT_TRUE(test::waitFor([&] { return statusPosts.size() >= 2; }));
    ASSERT_EQ(statusPosts.size(), 2);
    const auto& vpn = statusPosts[1];
    EXPECT_TRUE(vpn.value("vpnStatusChanged").toBool());
    EXPECT_FALSE(vpn.value("connectionTypeChanged").toBool());
    EXPECT_FALSE(vpn.value("wifiStatusChanged").toBool());
    EXPECT_EQ(vpn.value("wasConnected"), vpn.value("isConnected"));
    EXPECT_EQ(vpn.size(), 8);
    EXPECT_TRUE(service->isVPNConnected());
    EXPECT_EQ(service->environmentFlags() & 1, 1);

    report(path(false, {}));
    ASSERT_TRUE(test::waitFor([&] { return statusPosts.size() >= 3; }));
    ASSERT_EQ(statusPosts.size(), 3);
    EXPECT_TRUE(statusPosts[2].value("wasConnected").toBool());
    EXPECT_FALSE(statusPosts[2].value("isConnected").toBool());
    EXPECT_FALSE(service->isConnected());
}

TEST_F(NetworkInfoServiceTest, LookupCachesTheAnswerAndAnnouncesANewCountry) {
    auto service = make();
    std::optional<std::optional<GeoIPInfo>> result;
    service->fetchGeoIPInfo([&](std::optional<GeoIPInfo> info) { result = info; });
    ASSERT_TRUE(test::waitFor([&] { return result.has_value(); }));
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ(service->actualRegion(), QStringLiteral("th"));
    EXPECT_EQ(service->cachedGeoIPInfo()->country, QStringLiteral("Thailand"));
    EXPECT_TRUE(service->isGeoIPCacheValid());
    ASSERT_EQ(regionPosts.size(), 1);
    EXPECT_EQ(regionPosts[0].value("countryCode").toString(), QStringLiteral("th"));
}

TEST_F(NetworkInfoServiceTest, FailedLookupsChangeNothing) {
    struct Case {
        int status;
        std::string body;
        bool logged;
    };
    for (const auto& c :
         {Case{200, R"({"ip":"1.2.3.4","country":"X"})", true}, Case{500, "{}", false},
          Case{200, R"({"ip":"1","country":"X","country_code":"XX","asn":"12"})", true}, Case{200, "<html>", true},
          // The code becomes a request header: anything but two ASCII letters is refused.
          Case{200, R"({"ip":"1","country":"X","country_code":"US\r\nX-Injected: 1"})", true},
          Case{200, R"({"ip":"1","country":"X","country_code":"USA"})", true},
          Case{200, R"({"ip":"1","country":"X","country_code":"1A"})", true},
          Case{200, R"({"ip":"1","country":"X","country_code":"\u00c4\u00d6"})", true}}) {
        Log::Capture log;
        auto service = make();
        geo.answer(c.status, c.body);
        std::optional<std::optional<GeoIPInfo>> result;
        service->fetchGeoIPInfo([&](std::optional<GeoIPInfo> info) { result = info; });
        ASSERT_TRUE(test::waitFor([&] { return result.has_value(); }));
        EXPECT_FALSE(result->has_value());
        EXPECT_FALSE(service->cachedGeoIPInfo());
        EXPECT_EQ(service->actualRegion(), QString());
        EXPECT_EQ(log.contains(QStringLiteral("❌ 获取IP区域信息失败: ")), c.logged) << c.body;
    }
    // A transport failure is logged too.
    Log::Capture log;
    auto service = make({}, QUrl(QStringLiteral("http://127.0.0.1:1/json")));
    std::optional<std::optional<GeoIPInfo>> result;
    service->fetchGeoIPInfo([&](std::optional<GeoIPInfo> info) { result = info; });
    ASSERT_TRUE(test::waitFor([&] { return result.has_value(); }));
    EXPECT_TRUE(log.contains(QStringLiteral("❌ 获取IP区域信息失败: ")));
}

TEST_F(NetworkInfoServiceTest, CacheAgeDecidesWhetherToLookUp) {
    storeCache(R"({"ip":"1","country":"Singapore","country_code":"SG"})", 86399);
    auto service = make();
    EXPECT_EQ(service->actualRegion(), QStringLiteral("SG")); // restored at construction
    setVStatus(QStringLiteral("1"));
    EXPECT_TRUE(refresh(*service));
    EXPECT_EQ(geo.lookups.load(), 0);

    now += 1;                       // 86400 s old now
    EXPECT_TRUE(refresh(*service)); // looked up: th, also listed
    EXPECT_EQ(geo.lookups.load(), 1);
}

TEST_F(NetworkInfoServiceTest, ReviewModeKeepsTheBlockOffButNotTheUnsupportedBit) {
    storeCache(R"({"ip":"1","country":"China","country_code":"cn"})", 10);
    auto service = make();
    EXPECT_FALSE(refresh(*service)); // no review-mode value yet counts as "ing"
    EXPECT_EQ(service->environmentFlags(), 4);

    setVStatus(QStringLiteral("ing"));
    EXPECT_FALSE(refresh(*service));
    EXPECT_FALSE(service->isRegionBlocked());

    setVStatus(QStringLiteral("0"));
    NotificationCenter::defaultCenter().post(QStringLiteral("APIServiceVStatusDidChangeNotification"));
    ASSERT_TRUE(test::waitFor([&] { return service->isBlocked(); }));
    EXPECT_EQ(service->environmentFlags(), 2 + 4);
    ASSERT_FALSE(regionPosts.isEmpty());
    EXPECT_TRUE(regionPosts.last().value("isBlocked").toBool());
}

TEST_F(NetworkInfoServiceTest, FailedLookupFallsBackToTheLocaleButKeepsTheCacheForHeaders) {
    storeCache(R"({"ip":"1","country":"Singapore","country_code":"SG"})", 90000);
    auto service = make();
    geo.answer(500, "{}");
    setVStatus(QStringLiteral("1"));
    EXPECT_FALSE(refresh(*service)); // the locale's US is not listed
    EXPECT_EQ(geo.lookups.load(), 1);
    EXPECT_FALSE(service->currentRegion());
    EXPECT_TRUE(service->isRegionBlocked()); // the headers keep using the last known country
}

TEST_F(NetworkInfoServiceTest, CorruptCacheCountsAsAbsent) {
    storeCache("{broken", 10);
    auto service = make();
    EXPECT_FALSE(service->cachedGeoIPInfo());
    EXPECT_EQ(service->actualRegion(), QString());
    EXPECT_EQ(service->environmentFlags(), 0); // US: neither blocked nor unsupported
}

TEST_F(NetworkInfoServiceTest, OfOverlappingChecksOnlyTheNewestApplies) {
    setVStatus(QStringLiteral("1"));
    auto service = make();
    geo.answer(200, R"({"ip":"1","country":"Thailand","country_code":"TH"})");
    std::vector<bool> results;
    service->refreshRegionStatus([&](bool b) { results.push_back(b); }); // looks up: TH, blocked
    // Meanwhile a newer check finds a fresh cache for an unlisted country.
    MainQueue::async([&] {
        storeCache(R"({"ip":"1","country":"Japan","country_code":"JP"})", 1);
        service->refreshRegionStatus([&](bool b) { results.push_back(b); });
    });
    ASSERT_TRUE(test::waitFor([&] { return results.size() == 2; }));
    EXPECT_FALSE(service->isBlocked());
}

// Two lookups overlap (a network change while one is on its way): whichever order they answer in, the newer answer
// is the one kept, and an older answer that comes first is kept until then, so the check that follows it needs no
// third lookup.
TEST_F(NetworkInfoServiceTest, OfOverlappingLookupsTheNewestAnswerWinsAndNoneIsWasted) {
    for (const bool olderAnswersFirst : {true, false}) {
        SCOPED_TRACE(olderAnswersFirst ? "the older answers first" : "the newer answers first");
        UserDefaults::standard().remove(NetworkInfoService::cacheKey);
        UserDefaults::standard().remove(NetworkInfoService::cacheTimestampKey);
        auto service = make();
        geo.lookups = 0;
        geo.answerLookups({{1, R"({"ip":"1","country":"Thailand","country_code":"TH"})"},
                           {2, R"({"ip":"2","country":"Japan","country_code":"JP"})"}});
        geo.hold(1);
        geo.hold(2);
        int answered = 0;
        bool checked = false;
        // Each lookup is followed by a region check, as after a network change.
        const auto lookUpThenCheck = [&] {
            service->fetchGeoIPInfo([&](std::optional<GeoIPInfo>) {
                ++answered;
                service->refreshRegionStatus([&](bool) { checked = true; });
            });
        };
        lookUpThenCheck();
        ASSERT_TRUE(test::waitFor([&] { return geo.lookups == 1; }));
        lookUpThenCheck();
        ASSERT_TRUE(test::waitFor([&] { return geo.lookups == 2; }));

        geo.release(olderAnswersFirst ? 1 : 2);
        ASSERT_TRUE(test::waitFor([&] { return answered == 1 && checked; }));
        EXPECT_EQ(service->actualRegion(), olderAnswersFirst ? QStringLiteral("TH") : QStringLiteral("JP"));
        geo.release();
        ASSERT_TRUE(test::waitFor([&] { return answered == 2; }));
        test::spin(100); // time for a needless lookup to show
        EXPECT_EQ(geo.lookups, 2);
        EXPECT_EQ(service->actualRegion(), QStringLiteral("JP"));
        ASSERT_TRUE(service->cachedGeoIPInfo());
        EXPECT_EQ(service->cachedGeoIPInfo()->countryCode, QStringLiteral("JP"));
        geo.answerLookups({});
    }
}

TEST_F(NetworkInfoServiceTest, FlagsAreReadSafelyFromOtherThreads) {
    storeCache(R"({"ip":"1","country":"India","country_code":"IN"})", 10);
    auto service = make();
    // The reader runs all through the changes and sees both VPN states: the reads really overlap the writes (of
    // the path and of the remote configuration's region lists), so an unguarded flag or list is a race the
    // thread-sanitizer run reports.
    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    std::atomic<int> withVPN{0};
    std::atomic<int> withoutVPN{0};
    std::thread reader([&] {
        while (!stop) {
            const int flags = service->environmentFlags();
            ++((flags & 1) ? withVPN : withoutVPN);
            EXPECT_EQ(flags & 4, 4); // the unsupported region never flickers
            ++reads;
        }
    });
    ASSERT_TRUE(test::waitFor([&] { return reads > 0; }));
    for (int i = 0; i < 20; ++i) {
        report(path(true, {{i % 2 ? QStringLiteral("tun0") : QStringLiteral("en0"), Type::other}}));
        // A new remote configuration, with the region lists rebuilt (the viewer's region still unsupported).
        blocked = QStringList{QStringLiteral("TH")} + QStringList(i % 3, QStringLiteral("SG"));
        unsupported = QStringList{QStringLiteral("IN")} + QStringList(i % 3, QStringLiteral("CN"));
        NotificationCenter::defaultCenter().post(ConfigService::configDidUpdate);
        test::spin(5);
        const int before = reads;
        ASSERT_TRUE(test::waitFor([&] { return reads > before; }));
    }
    stop = true;
    reader.join();
    EXPECT_GT(withVPN.load(), 0);
    EXPECT_GT(withoutVPN.load(), 0);
    EXPECT_EQ(service->environmentFlags() & 5, 5);
}

TEST_F(NetworkInfoServiceTest, LaunchPreparationLooksUpAtMostTwice) {
    setVStatus(QStringLiteral("1"));
    auto service = make();
    geo.answer(503, "{}");
    bool done = false;
    AppStartupCoordinator::prepareRegionInfo(*service, [&] { done = true; });
    ASSERT_TRUE(test::waitFor([&] { return done; }));
    EXPECT_EQ(geo.lookups.load(), 2);
    EXPECT_FALSE(service->isBlocked());

    geo.answer(200, R"({"ip":"1","country":"Singapore","country_code":"SG"})");
    done = false;
    AppStartupCoordinator::prepareRegionInfo(*service, [&] { done = true; });
    ASSERT_TRUE(test::waitFor([&] { return done; }));
    EXPECT_EQ(geo.lookups.load(), 3); // the fresh answer serves the check
    EXPECT_TRUE(service->isBlocked());

    done = false;
    AppStartupCoordinator::prepareRegionInfo(*service, [&] { done = true; });
    ASSERT_TRUE(test::waitFor([&] { return done; }));
    EXPECT_EQ(geo.lookups.load(), 3); // cached and valid: no look-up
}
