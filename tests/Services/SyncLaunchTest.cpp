#include "Models/UserInfo.h"
#include "Services/FavoriteService.h"
#include "Services/FirebaseSyncService.h"
#include "Services/HistoryService.h"
#include "Services/UserLocalData.h"
#include "Services/UserService.h"
#include "platform/core/UserDefaults.h"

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

} // namespace
} // namespace corvale
