#include "Controllers/VideoDetailDataManager.h"

#include "Networking/APIError.h"
#include "Services/Downloads/VideoDownloadManager.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/UserDefaults.h"
#include "support/SuccessCodeForms.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace corvale;

namespace {

QVariantMap detail(const QString& name, int episodes) {
    QVariantList list;
    for (int i = 1; i <= episodes; ++i)
        list.append(QVariantMap{{QStringLiteral("id"), qint64(1000 + i)}});
    return {{QStringLiteral("id"), qint64(7)}, {QStringLiteral("name"), name}, {QStringLiteral("episodes"), list}};
}

QVariantMap envelope(const QVariant& code, const QVariant& data, const QVariant& msg = {}) {
    QVariantMap response{{QStringLiteral("code"), code}};
    if (data.isValid())
        response.insert(QStringLiteral("data"), data);
    if (msg.isValid())
        response.insert(QStringLiteral("msg"), msg);
    return response;
}

// The server as the manager sees it: each request waits until the test answers it.
struct ScriptedServer {
    struct Pending {
        std::optional<Subscriber<QVariantMap>> subscriber;
        bool cancelled = false;
    };
    std::vector<std::shared_ptr<Pending>> requests;
    std::vector<std::pair<qint64, std::optional<int>>> asked;

    Publisher<QVariantMap> fetch(qint64 showId, std::optional<int> resolution) {
        asked.emplace_back(showId, resolution);
        auto pending = std::make_shared<Pending>();
        requests.push_back(pending);
        return Publisher<QVariantMap>([pending](Subscriber<QVariantMap> s) {
            pending->subscriber = s;
            return std::function<void()>([pending] { pending->cancelled = true; });
        });
    }
    void answer(size_t index, const QVariantMap& response) {
        requests.at(index)->subscriber->send(response);
        requests.at(index)->subscriber->finish();
    }
    void fail(size_t index, const QString& message) {
        requests.at(index)->subscriber->fail(Error::make(QStringLiteral("test"), 1, message));
    }
};

class VideoDetailDataManagerTest : public testing::Test {
protected:
    void SetUp() override { Localization::apply(QStringLiteral("en")); }

    std::unique_ptr<VideoDetailDataManager> makeManager() {
        VideoDetailDataManager::Dependencies deps;
        deps.fetchShowDetail = [this](qint64 id, std::optional<int> resolution) {
            return server.fetch(id, resolution);
        };
        deps.isConnected = [this] { return online; };
        auto manager = std::make_unique<VideoDetailDataManager>(deps);
        manager->onDataLoaded = [this](const QVariantMap& d) {
            events << QStringLiteral("data:") + d.value(QStringLiteral("name")).toString();
        };
        manager->onEpisodesLoaded = [this](const QList<QVariantMap>& e) {
            events << QStringLiteral("episodes:%1").arg(e.size());
        };
        manager->onLoadFailed = [this](const QString& m) { events << QStringLiteral("failed:") + m; };
        manager->onLoadingStateChanged = [this](bool l) { events << QStringLiteral("loading:%1").arg(l); };
        return manager;
    }

    ScriptedServer server;
    bool online = true;
    QStringList events;
};

TEST_F(VideoDetailDataManagerTest, PreferredCacheIsDeliveredAtOnceWithoutARequest) {
    VideoDownloadManager::cacheShowDetail(7, detail(QStringLiteral("cached"), 3));
    auto manager = makeManager();
    Log::Capture log;
    manager->loadShowDetail(7, 3, true);
    EXPECT_EQ(events, QStringList({QStringLiteral("data:cached"), QStringLiteral("episodes:3")}));
    EXPECT_TRUE(server.asked.empty());
    EXPECT_TRUE(log.contains(QStringLiteral("✅ [VideoDetailDataManager] 使用缓存剧详情: videoId=7")));
}

TEST_F(VideoDetailDataManagerTest, OfflineWithACachedDetailSkipsTheRequest) {
    VideoDownloadManager::cacheShowDetail(7, detail(QStringLiteral("cached"), 2));
    online = false;
    auto manager = makeManager();
    manager->loadShowDetail(7, 3, false);
    EXPECT_EQ(events, QStringList({QStringLiteral("loading:1"), QStringLiteral("loading:0"),
                                   QStringLiteral("data:cached"), QStringLiteral("episodes:2")}));
    EXPECT_TRUE(server.asked.empty());
}

TEST_F(VideoDetailDataManagerTest, ServerAnswerIsDeliveredBeforeTheLoadingEnds) {
    auto manager = makeManager();
    manager->loadShowDetail(7, 4, false);
    ASSERT_EQ(server.asked.size(), 1u);
    EXPECT_EQ(server.asked[0].first, 7);
    EXPECT_EQ(server.asked[0].second, 4);
    server.answer(0, envelope(QStringLiteral("100000"), detail(QStringLiteral("fresh"), 5)));
    EXPECT_EQ(events, QStringList({QStringLiteral("loading:1"), QStringLiteral("data:fresh"),
                                   QStringLiteral("episodes:5"), QStringLiteral("loading:0")}));
}

TEST_F(VideoDetailDataManagerTest, TheSuccessCodeCountsInEveryFormAServerSendsIt) {
    for (const auto& form : test::successCodeForms()) {
        SCOPED_TRACE(form.name);
        server = {};
        events.clear();
        auto manager = makeManager();
        manager->loadShowDetail(7, 3, false);
        ASSERT_EQ(server.requests.size(), 1u);
        server.answer(0, envelope(form.code, detail(QStringLiteral("fresh"), 2), QStringLiteral("refused")));
        EXPECT_EQ(events, form.success ? QStringList({"loading:1", "data:fresh", "episodes:2", "loading:0"})
                                       : QStringList({"loading:1", "failed:refused", "loading:0"}));
    }
}

// Every way an answer or a request can go wrong, online or not, with or without a cached copy.
TEST_F(VideoDetailDataManagerTest, FailuresAndTheirCacheFallbacks) {
    struct Case {
        const char* name;
        bool online;
        bool preferCache;
        bool cached;
        std::function<void(ScriptedServer&)> reply;
        QStringList expected;
    };
    const QString error = Localization::text("commonError");
    const auto badCode = [](ScriptedServer& s) {
        s.answer(0, envelope(QStringLiteral("100002"), {}, QStringLiteral("show is gone")));
    };
    const auto noData = [](ScriptedServer& s) { s.answer(0, envelope(QStringLiteral("100000"), {})); };
    const auto transport = [](ScriptedServer& s) { s.fail(0, QStringLiteral("timed out")); };
    const std::vector<Case> cases = {
        {"bad code, online", true, false, true, badCode, {"loading:1", "failed:show is gone", "loading:0"}},
        {"bad code, cache asked for", true, true, false, badCode, {"loading:1", "failed:show is gone", "loading:0"}},
        {"success without data", true, false, false, noData, {"loading:1", "failed:" + error, "loading:0"}},
        {"transport failure, online", true, false, true, transport, {"loading:1", "loading:0", "failed:timed out"}},
        {"transport failure, cache asked for, none",
         true,
         true,
         false,
         transport,
         {"loading:1", "loading:0", "failed:timed out"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server = {};
        events.clear();
        online = c.online;
        if (c.cached)
            VideoDownloadManager::cacheShowDetail(7, detail(QStringLiteral("cached"), 2));
        auto manager = makeManager();
        manager->loadShowDetail(7, 3, c.preferCache);
        ASSERT_EQ(server.requests.size(), 1u);
        c.reply(server);
        EXPECT_EQ(events, c.expected);
        UserDefaults::standard().remove(QStringLiteral("show_detail_7"));
    }
}

TEST_F(VideoDetailDataManagerTest, FailedRequestFallsBackToTheCacheWhenAskedFor) {
    auto manager = makeManager();
    manager->loadShowDetail(7, 3, true); // nothing cached yet: the request goes out
    VideoDownloadManager::cacheShowDetail(7, detail(QStringLiteral("cached"), 2));
    Log::Capture log;
    server.fail(0, QStringLiteral("timed out"));
    EXPECT_EQ(events, QStringList({QStringLiteral("loading:1"), QStringLiteral("loading:0"),
                                   QStringLiteral("data:cached"), QStringLiteral("episodes:2")}));
    EXPECT_TRUE(log.contains(QStringLiteral("[VideoDetailDataManager] API failure fallback 使用缓存剧详情")));

    events.clear();
    manager->loadShowDetail(7, 3, true);
    EXPECT_EQ(events, QStringList({QStringLiteral("data:cached"), QStringLiteral("episodes:2")}));
}

TEST_F(VideoDetailDataManagerTest, BadCodeOfflineFallsBackToTheCache) {
    auto manager = makeManager();
    manager->loadShowDetail(7, 3, false);
    online = false;
    VideoDownloadManager::cacheShowDetail(7, detail(QStringLiteral("cached"), 2));
    Log::Capture log;
    server.answer(0, envelope(QStringLiteral("500"), {}));
    EXPECT_EQ(events, QStringList({QStringLiteral("loading:1"), QStringLiteral("data:cached"),
                                   QStringLiteral("episodes:2"), QStringLiteral("loading:0")}));
    EXPECT_TRUE(log.contains(QStringLiteral("[VideoDetailDataManager] API code fallback 使用缓存剧详情")));
}

TEST_F(VideoDetailDataManagerTest, EpisodesAreDeliveredOnlyAsAListOfDictionaries) {
    const std::vector<std::pair<const char*, QVariant>> shapes = {
        {"missing", QVariant()},
        {"a dictionary", QVariantMap{{QStringLiteral("id"), 1}}},
        {"a list with a number in it", QVariantList{QVariantMap{{QStringLiteral("id"), 1}}, 5}},
    };
    for (const auto& [name, episodes] : shapes) {
        SCOPED_TRACE(name);
        events.clear();
        server = {};
        auto manager = makeManager();
        QVariantMap d{{QStringLiteral("name"), QStringLiteral("x")}};
        if (episodes.isValid())
            d.insert(QStringLiteral("episodes"), episodes);
        manager->loadShowDetail(7, 3, false);
        server.answer(0, envelope(QStringLiteral("100000"), d));
        EXPECT_EQ(events,
                  QStringList({QStringLiteral("loading:1"), QStringLiteral("data:x"), QStringLiteral("loading:0")}));
    }
}

TEST_F(VideoDetailDataManagerTest, ANewLoadDropsTheLateAnswerOfTheShowLeftBehind) {
    auto manager = makeManager();
    manager->loadShowDetail(7, 3, false);
    manager->loadShowDetail(8, 3, false);
    // The first load's spinner is handed over, not left running.
    EXPECT_EQ(events,
              QStringList({QStringLiteral("loading:1"), QStringLiteral("loading:0"), QStringLiteral("loading:1")}));
    events.clear();
    test::spin(10);
    EXPECT_TRUE(server.requests[0]->cancelled);
    server.answer(0, envelope(QStringLiteral("100000"), detail(QStringLiteral("old show"), 3)));
    server.answer(1, envelope(QStringLiteral("100000"), detail(QStringLiteral("new show"), 4)));
    EXPECT_EQ(events, QStringList({QStringLiteral("data:new show"), QStringLiteral("episodes:4"),
                                   QStringLiteral("loading:0")}));
}

TEST_F(VideoDetailDataManagerTest, AnAnswerArrivingBeforeTheCancellationTurnIsStillDropped) {
    auto manager = makeManager();
    manager->loadShowDetail(7, 3, false);
    manager->loadShowDetail(8, 3, false);
    events.clear();
    server.answer(0, envelope(QStringLiteral("100000"), detail(QStringLiteral("old show"), 3)));
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(VideoDetailDataManagerTest, ALoadStartedFromTheDetailHandlerKeepsTheEpisodesOfTheNewShow) {
    auto manager = makeManager();
    manager->onDataLoaded = [&](const QVariantMap& d) {
        events << QStringLiteral("data:") + d.value(QStringLiteral("name")).toString();
        if (d.value(QStringLiteral("name")) == QStringLiteral("first"))
            manager->loadShowDetail(8, 3, false);
    };
    manager->loadShowDetail(7, 3, false);
    server.answer(0, envelope(QStringLiteral("100000"), detail(QStringLiteral("first"), 3)));
    EXPECT_FALSE(events.contains(QStringLiteral("episodes:3")));
    server.answer(1, envelope(QStringLiteral("100000"), detail(QStringLiteral("second"), 2)));
    EXPECT_TRUE(events.contains(QStringLiteral("episodes:2")));
    test::spin(10);
}

TEST_F(VideoDetailDataManagerTest, AReleasedManagerCancelsItsRequest) {
    auto manager = makeManager();
    manager->loadShowDetail(7, 3, false);
    manager.reset();
    EXPECT_TRUE(server.requests[0]->cancelled);
}

} // namespace
