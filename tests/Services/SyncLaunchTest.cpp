#include "Models/UserInfo.h"
#include "Services/FavoriteService.h"
#include "Services/FirebaseSyncService.h"
#include "Services/HistoryService.h"
#include "Services/UserLocalData.h"
#include "Services/UserService.h"
#include "platform/core/AppConfig.h"
#include "platform/core/Log.h"
#include "platform/core/SharedInstances.h"
#include "platform/core/UserDefaults.h"
#include "support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

namespace corvale {
namespace {

Video showRecord(const QString& id) {
    Video v;
    v.id = id;
    v.title = QStringLiteral("Show");
    return v;
}

TEST(SyncLaunchTest, UserServiceSeesAndClearsTheStoresAfterLaunch) {
    FirebaseSyncService::prepareAtLaunch();
    const auto hooks = UserLocalData::current();
    EXPECT_FALSE(hooks.hasFavorites());
    EXPECT_FALSE(hooks.hasHistory());
    FavoriteService::shared().addFavorite(showRecord(QStringLiteral("1")), false);
    (void)HistoryService::shared().recordEpisodeStart(showRecord(QStringLiteral("2")), 2, 1, 0);
    EXPECT_TRUE(hooks.hasFavorites());
    EXPECT_TRUE(hooks.hasHistory());
    UserService::shared().logout(false, false);
    EXPECT_TRUE(FavoriteService::shared().loadFavorites().isEmpty());
    EXPECT_TRUE(HistoryService::shared().loadHistory().isEmpty());
}

TEST(SyncLaunchTest, SignInAndSignOutReachTheCloudMirror) {
    FirebaseSyncService::prepareAtLaunch();
    UserInfo user;
    user.id = 5;
    user.email = QStringLiteral("viewer@example.com");
    UserService::shared().login(user, QStringLiteral("session-token"));
    ASSERT_TRUE(FirebaseSyncService::shared().userRef().has_value());
    EXPECT_EQ(FirebaseSyncService::shared().userRef()->path(), QStringLiteral("users/5"));
    EXPECT_EQ(FirebaseSyncService::shared().currentUserId(), QStringLiteral("5"));
    UserService::shared().logout(true, false);
    EXPECT_FALSE(FirebaseSyncService::shared().userRef().has_value());
}

// Waits for a publisher's end; the error it failed with, if any.
template <typename T>
std::optional<Error> completionOf(const Publisher<T>& publisher) {
    bool done = false;
    std::optional<Error> error;
    auto subscription = publisher.sink(
        [&](Completion c) {
            error = c.error;
            done = true;
        },
        [](const T&) {});
    EXPECT_TRUE(test::waitFor([&] { return done; }, 20000));
    return error;
}

UserInfo viewer21() {
    UserInfo user;
    user.id = 21;
    user.email = QStringLiteral("viewer@example.com");
    return user;
}

// The app as it launches, on two devices of one viewer against the devserver: what device A keeps reaches
// device B through the shared cloud mirror alone, shows completed from the content server.
TEST(SyncLaunchTest, SecondDeviceReceivesFavouritesAndHistoryThroughTheAppsOwnWiring) {
    const auto home = test::testHome();
    test::seedDevServerSessions({{QStringLiteral("token-21"), 21}});
    test::DevServer devServer;
    ASSERT_TRUE(devServer.isRunning());

    // Device A: signs in, switches sync on, favourites three shows and starts two episodes.
    FirebaseSyncService::prepareAtLaunch();
    UserService::shared().login(viewer21(), QStringLiteral("token-21"));
    UserDefaults::standard().set(QStringLiteral("sync_data_enabled"), true);
    FirebaseSyncService::shared().startSync();
    {
        Log::Capture log;
        for (const auto& id : {QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")})
            ASSERT_TRUE(FavoriteService::shared().addFavorite(showRecord(id), true));
        ASSERT_FALSE(completionOf(HistoryService::shared().recordEpisodeStart(showRecord("104"), 104, 10401, 0)));
        ASSERT_FALSE(completionOf(HistoryService::shared().recordEpisodeStart(showRecord("105"), 105, 10502, 1)));
        ASSERT_TRUE(
            test::waitFor([&] { return log.lines().filter(QStringLiteral("✅ 同步收藏成功")).size() == 3; }, 20000));
    }
    EXPECT_TRUE(HistoryService::shared().pendingUploadHistory().isEmpty());

    // Device B: a second home folder, the same viewer; sync switched on after signing in, as the prompt does.
    SharedInstances::resetAll();
    const auto deviceB = home + QStringLiteral("/deviceB");
    QDir().mkpath(deviceB);
    qputenv("CORVALE_HOME", deviceB.toUtf8());
    FirebaseSyncService::prepareAtLaunch();
    EXPECT_TRUE(FavoriteService::shared().loadFavorites().isEmpty());
    UserService::shared().login(viewer21(), QStringLiteral("token-21"));
    UserDefaults::standard().set(QStringLiteral("sync_data_enabled"), true);
    ASSERT_FALSE(completionOf(FirebaseSyncService::shared().fullSync(FirebaseSyncService::SyncStrategy::merge)));

    const auto favourites = FavoriteService::shared().loadFavorites();
    QStringList favouriteIds;
    for (const auto& f : favourites) {
        favouriteIds << f.id;
        EXPECT_FALSE(f.title.isEmpty()) << "completed from the content server: " << f.id.toStdString();
    }
    favouriteIds.sort();
    EXPECT_EQ(favouriteIds, (QStringList{"101", "102", "103"}));
    const auto watched = HistoryService::shared().loadHistory();
    QStringList watchedIds;
    for (const auto& h : watched) {
        watchedIds << h.id;
        EXPECT_FALSE(h.title.isEmpty());
    }
    watchedIds.sort();
    EXPECT_EQ(watchedIds, (QStringList{"104", "105"}));

    // Nothing left in flight when the test's services go.
    UserService::shared().logout(true, false);
    SharedInstances::resetAll();
    test::spin(50);
}

} // namespace
} // namespace corvale
