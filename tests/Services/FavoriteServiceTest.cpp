/*
 * Tests the favourites list kept in the local defaults: its stored form, order, duplicates,
 * undecodable data and change events, and how a change is versioned and copied to the cloud. The
 * bool passed last to the modifying calls is the sync flag, which decides whether a change is
 * stamped with a local version and considered for mirroring. Mirroring is asynchronous, so tests
 * wait for the server's state when a request is expected, and spin for a short while when none may
 * come. Many tests clear the server's requests or note the event count just before the step under
 * test, so that only its effects are checked.
 */
#include "SyncTestFixture.h"

#include <QJsonDocument>
#include <QThread>

namespace corvale::test {
namespace {

class FavoriteServiceTest : public SyncFixture {
protected:
    // Gives the raw bytes, so a test can check the stored form without the service's own decoding;
    // a missing key reads as empty.
    QByteArray stored() const { return defaults().data(QStringLiteral("localFavoriteVideos")).value_or(QByteArray()); }
    int changes = 0;
    AnyCancellable changeSubscription;
    void SetUp() override {
        SyncFixture::SetUp();
        // The token is kept in a member so that the subscription lasts for the whole test body.
        changeSubscription = favorites->favoritesDidChange().sink([this](std::monostate) { ++changes; });
    }
};

TEST_F(FavoriteServiceTest, StoredFormHasExactKeysAndWholeSecondDates) {
    auto s = show(QStringLiteral("1001"));
    s.description = QStringLiteral("About");
    // The 987 ms must be cut off, not rounded: the stored time ends in :20Z, not :21Z.
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(1700000000987, QTimeZone::utc());
    ASSERT_TRUE(favorites->addFavoriteWithDate(s, date, false));
    ASSERT_TRUE(favorites->addFavoriteWithDate(show(QStringLiteral("1002")), date.addSecs(5), false));

    const auto array = QJsonDocument::fromJson(stored()).array();
    ASSERT_EQ(array.size(), 2);
    const auto first = array.at(0).toObject();
    // QJsonObject returns its keys sorted, hence the alphabetical list. "category" is missing
    // because it was not set; an unset value is left out, not stored as null.
    EXPECT_EQ(first.keys(),
              (QStringList{"description", "duration", "favoritedAt", "id", "thumbnail", "title", "videoUrl"}));
    EXPECT_EQ(first.value("favoritedAt").toString(), QStringLiteral("2023-11-14T22:13:20Z"));
    EXPECT_TRUE(first.value("duration").isDouble());

    const auto loaded = favorites->loadFavorites();
    // The stored array keeps the order of adding, with 1001 first, while loading sorts newest
    // first, so 1002, dated five seconds later, leads.
    EXPECT_EQ(ids(loaded), (QStringList{"1002", "1001"}));
    EXPECT_EQ(loaded.at(1).favoritedAt.toSecsSinceEpoch(), 1700000000);
    EXPECT_EQ(loaded.at(1).description, QStringLiteral("About"));
    EXPECT_FALSE(loaded.at(1).category.has_value());
}

TEST_F(FavoriteServiceTest, AddingAStoredShowChangesNothing) {
    ASSERT_TRUE(favorites->addFavorite(show(QStringLiteral("1")), true));
    const auto before = stored();
    // The first add has already stamped a version; replacing it with 5 makes a second stamp
    // visible.
    defaults().set(QStringLiteral("firebase_favorites_version"), 5);
    const int events = changes;
    // The title differs but the id is the same, so the id alone decides what is a duplicate, and
    // the stored title stays.
    EXPECT_FALSE(favorites->addFavorite(show(QStringLiteral("1"), QStringLiteral("Other")), true));
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(localVersion("firebase_favorites_version"), 5);
    EXPECT_EQ(changes, events);
    EXPECT_TRUE(favorites->isFavorite(QStringLiteral("1")));
    // "10" begins with the stored id "1", so this would fail if ids were matched by prefix or as
    // substrings.
    EXPECT_FALSE(favorites->isFavorite(QStringLiteral("10")));
}

TEST_F(FavoriteServiceTest, LogsNeverCarryWholeFavouriteIds) {
    defaults().set(QStringLiteral("sync_data_enabled"), true);
    Log::Capture log;
    ASSERT_TRUE(favorites->addFavorite(show(QStringLiteral("4711")), true));
    EXPECT_TRUE(favorites->isFavorite(QStringLiteral("4711")));
    EXPECT_FALSE(favorites->isFavorite(QStringLiteral("90210")));
    // Without any lines the loop below would pass without checking anything.
    ASSERT_FALSE(log.lines().isEmpty());
    for (const auto& line : log.lines()) {
        EXPECT_FALSE(line.contains(QStringLiteral("4711"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("90210"))) << line.toStdString();
    }
}

TEST_F(FavoriteServiceTest, SameSecondFavouritesKeepTheirStoredOrder) {
    const auto date = QDateTime::fromSecsSinceEpoch(1700000000, QTimeZone::utc());
    // The order 3, 1, 2 is neither ascending nor descending, so a tie broken by id would show up.
    for (const auto* id : {"3", "1", "2"})
        favorites->addFavoriteWithDate(show(QString::fromLatin1(id)), date, false);
    EXPECT_EQ(ids(favorites->loadFavorites()), (QStringList{"3", "1", "2"}));
}

TEST_F(FavoriteServiceTest, StampAndMirrorFollowTheSyncFlagSessionAndSwitch) {
    struct Case {
        const char* name;
        bool sync;
        bool signedIn;
        std::optional<bool> switchValue;
        bool stamped;
        bool mirrored;
        bool skipLogged;
    };
    // The stamp depends on the flag alone. The mirror needs the flag, a session and the switch on;
    // the skip line appears when flag and session are there but the switch is off or absent.
    const Case cases[] = {
        {"viewer change, signed in, switch on", true, true, true, true, true, false},
        {"sync's own change", false, true, true, false, false, false},
        {"signed out with switch on", true, false, true, true, false, false},
        {"switch absent", true, true, std::nullopt, true, false, true},
        {"switch off", true, true, false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A version left by an earlier case would satisfy the check for a stamp, and a leftover
        // switch value would spoil the "switch absent" case.
        defaults().remove(QStringLiteral("firebase_favorites_version"));
        defaults().remove(QStringLiteral("sync_data_enabled"));
        if (c.switchValue)
            switchOn(*c.switchValue);
        if (c.signedIn)
            signIn(7);
        else {
            session.signOut();
            sync->handleUserLogout();
        }
        // Drops requests from earlier cases and from signing in, so the checks below see only the
        // removal.
        server->clearRequests();
        Log::Capture log;
        // Removing an id that is not stored still saves, stamps and mirrors a removal.
        EXPECT_TRUE(favorites->removeFavorite(QStringLiteral("404"), c.sync));
        // The mirrored removal goes through the sync's queue: wait for it and its version write, so nothing of
        // this case reaches the next one.
        if (c.mirrored)
            EXPECT_TRUE(test::waitFor(
                [&] { return server->requests().contains(QStringLiteral("PUT users/7/meta/favoritesVersion")); }));
        else
            test::spin(30);
        EXPECT_EQ(localVersion("firebase_favorites_version") > 0, c.stamped);
        EXPECT_EQ(server->requests().contains(QStringLiteral("DELETE users/7/favorites/404")), c.mirrored);
        EXPECT_EQ(log.contains(QStringLiteral("[FavoriteService] 同步开关已关闭")), c.skipLogged);
        // Only the signed-out case gets here: the service must then log nothing at all, not merely
        // leave out the skip line.
        if (!c.signedIn && c.switchValue.value_or(false)) {
            EXPECT_FALSE(log.contains(QStringLiteral("[FavoriteService]")));
        }
    }
}

TEST_F(FavoriteServiceTest, ClearAllRemovesEveryFavouriteInTheCloudWhileSyncIsOn) {
    switchOn();
    signIn(7);
    for (const auto* id : {"11", "12"}) {
        ASSERT_TRUE(favorites->addFavorite(show(QString::fromLatin1(id)), true));
        // Each favourite must be in the cloud first, or the later null checks would pass without
        // any deletion.
        ASSERT_TRUE(waitFor(
            [&] { return !server->value(QStringLiteral("users/7/favorites/") + QString::fromLatin1(id)).isNull(); }));
    }
    server->clearRequests();
    const int events = changes;
    ASSERT_TRUE(favorites->clearFavorites(true));
    EXPECT_TRUE(favorites->loadFavorites().isEmpty());
    // Two favourites are removed but only one event is sent.
    EXPECT_EQ(changes, events + 1);
    EXPECT_GT(localVersion("firebase_favorites_version"), 0);
    ASSERT_TRUE(waitFor([&] {
        return server->value(QStringLiteral("users/7/favorites/11")).isNull() &&
               server->value(QStringLiteral("users/7/favorites/12")).isNull();
    }));
    EXPECT_TRUE(server->requests().contains(QStringLiteral("DELETE users/7/favorites/11")));
    EXPECT_TRUE(server->requests().contains(QStringLiteral("DELETE users/7/favorites/12")));

    // With the switch off the list is still emptied, and nothing reaches the cloud.
    ASSERT_TRUE(favorites->addFavorite(show(QStringLiteral("13")), false));
    switchOn(false);
    server->clearRequests();
    ASSERT_TRUE(favorites->clearFavorites(true));
    test::spin(50);
    EXPECT_TRUE(favorites->loadFavorites().isEmpty());
    // "13" was added with the flag off, so its absence from the cloud would prove nothing; the
    // missing DELETE request is what counts.
    EXPECT_FALSE(server->requests().contains(QStringLiteral("DELETE users/7/favorites/13")));
}

TEST_F(FavoriteServiceTest, MirroredAddWritesTheFavouriteAndTheSameVersionOnBothSides) {
    switchOn();
    signIn(7);
    ASSERT_TRUE(favorites->addFavorite(show(QStringLiteral("1001")), true));
    // The favourite is read right after this without a wait of its own, so the test relies on the
    // version being written after it.
    ASSERT_TRUE(waitFor([&] { return !server->value(QStringLiteral("users/7/meta/favoritesVersion")).isNull(); }));
    const auto node = server->value(QStringLiteral("users/7/favorites/1001")).toObject();
    EXPECT_EQ(node.value("videoId").toString(), QStringLiteral("1001"));
    // The time is in seconds since the epoch, with five seconds allowed between the add and this
    // check.
    EXPECT_NEAR(node.value("addedAt").toDouble(), QDateTime::currentSecsSinceEpoch(), 5);
    EXPECT_EQ(server->value(QStringLiteral("users/7/meta/favoritesVersion")).toInteger(),
              localVersion("firebase_favorites_version"));
}

TEST_F(FavoriteServiceTest, ClearingAllStampsAndAnnouncesButSendsNothing) {
    switchOn();
    signIn(7);
    favorites->addFavorite(show(QStringLiteral("1")), false);
    server->clearRequests();
    const int events = changes;
    // Unlike clearFavorites(), which sends a DELETE for each favourite, saving an empty list sends
    // no request at all, not even a version write, although the switch is on and a user is signed
    // in.
    EXPECT_TRUE(favorites->saveFavorites({}, true));
    test::spin(20);
    EXPECT_GT(localVersion("firebase_favorites_version"), 0);
    EXPECT_EQ(changes, events + 1);
    EXPECT_TRUE(server->requests().isEmpty());
}

TEST_F(FavoriteServiceTest, OneUndecodableEntryKeepsTheOthersAndIsNeverOverwrittenSilently) {
    // Entry 1 is complete, 2 has a numeric id and lacks fields, 3 has a fractional duration, and 4
    // has a null category, which counts as absent. So 2 and 3 are dropped, and 4 comes before 1 by
    // date.
    const QByteArray broken = R"([{"id":"1","title":"A","thumbnail":"","videoUrl":"","duration":3,)"
                              R"("favoritedAt":"2024-01-01T00:00:00Z"},)"
                              R"({"id":2,"title":"B"},)"
                              R"({"id":"3","title":"C","thumbnail":"","videoUrl":"","duration":1.5,)"
                              R"("favoritedAt":"2024-01-02T00:00:00Z"},)"
                              R"({"id":"4","title":"D","thumbnail":"","videoUrl":"","duration":3,)"
                              R"("favoritedAt":"2024-01-03T00:00:00Z","category":null}])";
    defaults().set(QStringLiteral("localFavoriteVideos"), broken);
    {
        Log::Capture log;
        EXPECT_EQ(ids(favorites->loadFavorites()), (QStringList{"4", "1"}));
        EXPECT_TRUE(log.contains(QStringLiteral("Error decoding favorites: ")));
    }
    // The first save after a partly failed read copies the original bytes, broken entries
    // included, to the "_unreadable" key. The list itself then holds the readable entries and the
    // new one.
    EXPECT_TRUE(favorites->addFavorite(show(QStringLiteral("5")), false));
    EXPECT_EQ(defaults().data(QStringLiteral("localFavoriteVideos_unreadable")), broken);
    EXPECT_EQ(ids(favorites->loadFavorites()), (QStringList{"5", "4", "1"}));
}

TEST_F(FavoriteServiceTest, DataThatIsNoListReadsEmptyAndIsKeptAside) {
    defaults().set(QStringLiteral("localFavoriteVideos"), QByteArray("{not json"));
    EXPECT_TRUE(favorites->loadFavorites().isEmpty());
    // Reading alone leaves the bytes in place; they are set aside only when the add below saves a
    // new list.
    EXPECT_EQ(defaults().data(QStringLiteral("localFavoriteVideos")), QByteArray("{not json"));
    favorites->addFavorite(show(QStringLiteral("1")), false);
    EXPECT_EQ(defaults().data(QStringLiteral("localFavoriteVideos_unreadable")), QByteArray("{not json"));
}

TEST_F(FavoriteServiceTest, ChangeEventAlwaysArrivesOnTheMainThread) {
    // The cloud sync saves from its worker; screens observe the event and must get it on the main thread.
    QThread* deliveredOn = nullptr;
    auto sub = favorites->favoritesDidChange().sink([&](std::monostate) { deliveredOn = QThread::currentThread(); });
    std::thread t([&] { favorites->addFavorite(show(QStringLiteral("9")), false); });
    // join() blocks this thread, so the add must return without waiting for it; the event can then
    // arrive during waitFor().
    t.join();
    ASSERT_TRUE(waitFor([&] { return deliveredOn != nullptr; }));
    EXPECT_EQ(deliveredOn, QThread::currentThread());
}

} // namespace
} // namespace corvale::test
