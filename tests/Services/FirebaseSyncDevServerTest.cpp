#include "SyncTestFixture.h"

#include "Networking/APIEndpoint.h"
#include "Networking/APIService.h"
#include "platform/core/AppConfig.h"
#include "platform/core/SharedInstances.h"
#include "platform/data/RealtimeDatabaseError.h"
#include "platform/data/RealtimeRestTransport.h"

namespace corvale::test {
namespace {

// The cloud mirror against the devserver: its REST tree (with per-user access) and its show details.
class FirebaseSyncDevServerTest : public SyncFixture {
protected:
    void SetUp() override {
        SyncFixture::SetUp();
        seedDevServerSessions({{QStringLiteral("token-21"), 21}});
        devServer = std::make_unique<DevServer>();
        ASSERT_TRUE(devServer->isRunning());
        useDevServer();
    }
    void TearDown() override {
        SyncFixture::TearDown();
        database.reset();
        // Closes the API client's kept-alive connections too, so the devserver stops at once.
        SharedInstances::resetAll();
        spin(50);
        devServer.reset();
    }
    // A fresh client of the devserver's tree, carrying the session's token, and the real show details.
    void useDevServer() {
        const QUrl url(AppConfig::string(QStringLiteral("realtimeDatabase/url")));
        database = std::make_shared<RealtimeDatabase>(url, std::make_unique<RealtimeRestTransport>(url));
        database->setAuthTokenProvider([this] { return session.session().token().value_or(QString()); });
        sync.reset();
        sync = std::make_unique<FirebaseSyncService>(
            defaults(), session.session(), *favorites, *history, [this] { return database; },
            [](qint64 showId) {
                return APIService::shared()
                    .request(APIEndpoint::showDetail, HTTPMethod::GET, QVariantMap{{"show_id", showId}})
                    .map([](QVariantMap r) { return QJsonObject::fromVariantMap(r); });
            });
    }
    // Another device of the same user: empty stores and versions.
    void freshDevice() {
        favorites->saveFavorites({}, false);
        history->saveHistory({}, false);
        defaults().remove(QStringLiteral("firebase_favorites_version"));
        defaults().remove(QStringLiteral("firebase_history_version"));
        useDevServer();
        sync->setupUserReference();
    }
    std::unique_ptr<DevServer> devServer;
};

TEST_F(FirebaseSyncDevServerTest, MergeCarriesFavouritesAndHistoryToAnotherDevice) {
    switchOn();
    signIn(21);
    favorites->addFavoriteWithDate(show(QStringLiteral("101"), QStringLiteral("Local title")),
                                   QDateTime::fromSecsSinceEpoch(1700000000), false);
    history->saveHistory({watched(QStringLiteral("102"), 1700000500, 30, 10201, 0)}, false);
    ASSERT_FALSE(run(sync->fullSync(FirebaseSyncService::SyncStrategy::merge)));

    freshDevice();
    ASSERT_FALSE(run(sync->fullSync(FirebaseSyncService::SyncStrategy::merge)));
    const auto favs = favorites->loadFavorites();
    ASSERT_EQ(favs.size(), 1);
    EXPECT_EQ(favs.first().id, QStringLiteral("101"));
    EXPECT_FALSE(favs.first().title.isEmpty());
    EXPECT_EQ(favs.first().favoritedAt.toSecsSinceEpoch(), 1700000000);
    const auto watchedShows = history->loadHistory();
    ASSERT_EQ(watchedShows.size(), 1);
    EXPECT_EQ(watchedShows.first().watchTime, 30);
    EXPECT_EQ(watchedShows.first().lastEpisodeId, 10201);
    EXPECT_TRUE(watchedShows.first().isUploaded);
    EXPECT_GT(localVersion("firebase_history_version"), 0);

    // Keep-server on a device holding a show the server lacks drops it.
    favorites->addFavorite(show(QStringLiteral("103")), false);
    defaults().set(QStringLiteral("firebase_favorites_version"), 1);
    ASSERT_FALSE(run(sync->fullSync(FirebaseSyncService::SyncStrategy::keepServer)));
    EXPECT_EQ(ids(favorites->loadFavorites()), QStringList{"101"});
}

TEST_F(FirebaseSyncDevServerTest, AnotherUsersNodeIsRefused) {
    switchOn();
    session.signIn(22); // its token is not one the devserver issued
    sync->setupUserReference();
    const auto error = run(sync->fullSync(FirebaseSyncService::SyncStrategy::merge));
    ASSERT_TRUE(error);
    ASSERT_NE(error->as<RealtimeDatabaseError>(), nullptr);
    EXPECT_EQ(error->as<RealtimeDatabaseError>()->code, RealtimeDatabaseError::Code::permissionDenied);
}

} // namespace
} // namespace corvale::test
