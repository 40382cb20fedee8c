// The network-change handler: which reports it acts on, the configuration fetch until one has succeeded, and the
// delayed region refresh that needs the device to stay online.
#include "App/AppLifecycleHandler.h"
#include "AppTestSupport.h"
#include "Services/ConfigService.h"
#include "platform/core/Log.h"
#include "support/ManualClock.h"

#include <atomic>

using namespace corvale;

namespace {

// The configuration endpoint: answers or fails, and counts the calls.
struct FakeConfigEndpoint {
    int calls = 0;
    bool succeed = true;
    ServerRequest request() {
        return [this](const QString&) {
            ++calls;
            if (!succeed)
                return Publisher<QVariantMap>::fail(Error::make(QStringLiteral("test"), 1, QStringLiteral("down")));
            return Publisher<QVariantMap>::just(QVariantMap{
                {"code", 100000}, {"data", QVariantMap{{"config", QVariantMap{{"corvBlockedRegions", "TH"}}}}}});
        };
    }
};

QVariantMap report(QVariant wasConnected, QVariant isConnected, QVariant typeChanged, QVariant vpnChanged) {
    QVariantMap info{{"isWiFi", true}, {"wifiStatusChanged", false}};
    const std::pair<const char*, QVariant> entries[] = {{"wasConnected", wasConnected},
                                                        {"isConnected", isConnected},
                                                        {"connectionTypeChanged", typeChanged},
                                                        {"vpnStatusChanged", vpnChanged}};
    for (const auto& [key, value] : entries)
        if (value.isValid())
            info.insert(QString::fromLatin1(key), value);
    return info;
}

const QString lookupLine = QStringLiteral("🌍 [NetworkInfoService] 开始获取IP区域信息");

struct AppLifecycleHandlerTest : testing::Test {
    // The region refresh's second is counted on the manual clock: a loaded machine that fires a timer late or runs
    // the test slowly changes nothing.
    test::ManualClock clock;
    std::shared_ptr<FakeNetworkPathSource> path = std::make_shared<FakeNetworkPathSource>();
    test::GeoIPServer geo;
    std::unique_ptr<NetworkInfoService> network;
    FakeConfigEndpoint endpoint;
    ConfigService config{endpoint.request()};
    AppLifecycleHandler handler{&config};

    void SetUp() override {
        // The service's own first report is over before the handler listens; the test posts its own. The report
        // can come from the path's thread a moment after the service says it is connected, so it is waited for.
        std::atomic<int> reports{0};
        const auto token = NotificationCenter::defaultCenter().addObserver(
            NetworkInfoService::networkStatusDidChange, nullptr, [&](const Notification&) { ++reports; });
        network = test::makeNetwork(path, geo.url());
        ASSERT_TRUE(test::waitFor([&] { return network->isConnected() && reports > 0; }));
        handler.setupNetworkObserver(*network);
    }
    void TearDown() override { test::spin(20); }
    void post(const QVariantMap& info) {
        NotificationCenter::defaultCenter().post(NetworkInfoService::networkStatusDidChange, {}, info);
    }
};

TEST_F(AppLifecycleHandlerTest, ActsOnlyOnReportsThatCameOnlineOrChangedTheWay) {
    struct Case {
        const char* name;
        QVariantMap info;
        bool acts;
    };
    const QVariant t(true), f(false), none;
    endpoint.succeed = false; // every qualifying report fetches again
    for (const auto& c : std::vector<Case>{
             {"just came online", report(f, t, f, f), true},
             {"connection type changed", report(t, t, t, f), true},
             {"VPN changed", report(t, t, f, t), true},
             {"online, nothing changed but Wi-Fi", report(t, t, f, f), false},
             {"went offline", report(t, f, t, t), false},
             {"an entry missing", report(f, t, none, f), false},
             {"an entry not a Bool", report(f, QVariant(QStringLiteral("yes")), f, f), false},
             {"no user info", QVariantMap(), false},
         }) {
        SCOPED_TRACE(c.name);
        const int before = endpoint.calls;
        post(c.info);
        // A fetch is waited for; a report that must not act gets time in which a wrong fetch would show.
        if (c.acts)
            EXPECT_TRUE(test::waitFor([&] { return endpoint.calls - before >= 1; }, 10000));
        else
            test::spin(200);
        EXPECT_EQ(endpoint.calls - before, c.acts ? 1 : 0);
    }
}

TEST_F(AppLifecycleHandlerTest, FetchesTheConfigurationUntilOneFetchSucceededThenOnlyTheRegion) {
    endpoint.succeed = false;
    post(report(false, true, false, false));
    post(report(true, true, true, false));
    ASSERT_TRUE(test::waitFor([&] { return endpoint.calls == 2; })); // each change tries again
    clock.advance(10 * AppLifecycleHandler::regionRefreshDelayMs);
    test::spin(50);
    EXPECT_EQ(geo.lookups(), 0); // and a failed fetch refreshes nothing

    endpoint.succeed = true;
    Log::Capture log;
    post(report(true, true, false, true));
    ASSERT_TRUE(test::waitFor([&] { return config.hasFetchedConfig(); }));
    clock.advance(AppLifecycleHandler::regionRefreshDelayMs - 1);
    test::spin(50);
    EXPECT_FALSE(log.contains(lookupLine)) << "looked up before its second was over";
    clock.advance(1);
    ASSERT_TRUE(test::waitFor([&] { return geo.lookups() == 1; }, 10000)) << geo.lookups() << " look-ups";

    post(report(true, true, true, false));
    ASSERT_TRUE(test::waitFor([&] { return clock.pendingCount() == 1; }));
    EXPECT_EQ(geo.lookups(), 1);
    clock.advance(AppLifecycleHandler::regionRefreshDelayMs);
    ASSERT_TRUE(test::waitFor([&] { return geo.lookups() == 2; }, 10000)) << geo.lookups() << " look-ups";
    EXPECT_EQ(endpoint.calls, 3); // no further fetch once one succeeded
}

TEST_F(AppLifecycleHandlerTest, AFreshLookUpDrivesTheBlockedFlag) {
    geo.setCountry(QStringLiteral("TH"));
    post(report(false, true, false, false));
    ASSERT_TRUE(test::waitFor([&] { return clock.pendingCount() == 1; }));
    clock.advance(AppLifecycleHandler::regionRefreshDelayMs);
    ASSERT_TRUE(test::waitFor([&] { return network->isBlocked(); }, 10000));
    geo.setCountry(QStringLiteral("US"));
    post(report(true, true, true, false));
    ASSERT_TRUE(test::waitFor([&] { return clock.pendingCount() == 1; }));
    clock.advance(AppLifecycleHandler::regionRefreshDelayMs);
    ASSERT_TRUE(test::waitFor([&] { return !network->isBlocked(); }, 10000));
}

TEST_F(AppLifecycleHandlerTest, GoingOfflineDuringTheWaitSkipsTheLookUp) {
    config.fetchConfig();
    ASSERT_TRUE(test::waitFor([&] { return config.hasFetchedConfig(); }));
    post(report(true, true, true, false));
    path->goOffline();
    ASSERT_TRUE(test::waitFor([&] { return !network->isConnected(); }));
    ASSERT_EQ(clock.pendingCount(), 1) << "no refresh was waiting";
    Log::Capture log;
    clock.advance(AppLifecycleHandler::regionRefreshDelayMs);
    test::spin(50);
    EXPECT_FALSE(log.contains(lookupLine));
    EXPECT_EQ(geo.lookups(), 0);
}

} // namespace
