// The download transport as a hostile server meets it: a playlist or a segment whose body never ends fails (and
// leaves no file) instead of filling memory or the disk and counting as downloaded.
#include "Services/Downloads/DownloadHTTPClient.h"
#include "Services/Downloads/VideoDownloadManager.h"

#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

using namespace corvale;

TEST(HTTPSessionDownloadClientTest, AnEndlessPlaylistOrSegmentFails) {
    test::LocalServer server;
    std::atomic<bool> stop{false};
    server.server().Get(R"(/endless/.*)", [&](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("video/mp2t", [&](size_t, httplib::DataSink& sink) {
            static const std::string block(256 * 1024, 'G');
            return !stop && sink.write(block.data(), block.size());
        });
    });
    server.start();
    const auto client = DownloadHTTPClient::makeDefault();

    std::optional<bool> playlistFailed;
    client->get(QUrl(server.baseUrl() + QStringLiteral("/endless/index.m3u8")),
                [&](std::optional<QString>, std::optional<Error> error) { playlistFailed = error.has_value(); });
    ASSERT_TRUE(test::waitFor([&] { return playlistFailed.has_value(); }, 60000));
    EXPECT_TRUE(*playlistFailed);

    const auto path = test::testHome() + QStringLiteral("/Segments/0.ts");
    std::optional<bool> segmentFailed;
    const auto cancel = client->download(QUrl(server.baseUrl() + QStringLiteral("/endless/0.ts")), path,
                                         [&](std::optional<Error> error) { segmentFailed = error.has_value(); });
    ASSERT_TRUE(test::waitFor([&] { return segmentFailed.has_value(); }, 120000));
    EXPECT_TRUE(*segmentFailed);
    EXPECT_FALSE(QFileInfo::exists(path));
    stop = true;
}

// The episodes the queue runs at once each transfer on a network thread of their own: one thread that read every
// episode's socket and wrote every file held six downloads to the pace of one core. An episode that ends gives its
// thread to the next one.
TEST(HTTPSessionDownloadClientTest, EpisodesRunningAtOnceTransferOnThreadsOfTheirOwn) {
    test::LocalServer server;
    server.server().Get("/segment.ts", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(188 * 8, '\x47'), "video/mp2t");
    });
    // Every answer closes its connection: the sessions outlive the test, and the server's end would wait for their
    // kept-alive connections.
    server.server().set_keep_alive_max_count(1);
    server.start();
    const auto shared = DownloadHTTPClient::makeDefault();

    struct Outcome {
        std::mutex mutex;
        bool done = false;
        bool failed = false;
        QThread* thread = nullptr;
    };
    int file = 0;
    const auto transferThread = [&](DownloadHTTPClient& client) -> QThread* {
        auto outcome = std::make_shared<Outcome>();
        const auto path = test::testHome() + QStringLiteral("/Segments/%1.ts").arg(file++);
        client.downloadCompletingAnywhere(QUrl(server.baseUrl() + QStringLiteral("/segment.ts")), path,
                                          [outcome](std::optional<Error> error) {
                                              std::lock_guard lock(outcome->mutex);
                                              outcome->done = true;
                                              outcome->failed = error.has_value();
                                              outcome->thread = QThread::currentThread();
                                          });
        EXPECT_TRUE(test::waitFor([&] {
            std::lock_guard lock(outcome->mutex);
            return outcome->done;
        }));
        std::lock_guard lock(outcome->mutex);
        EXPECT_FALSE(outcome->failed);
        EXPECT_TRUE(QFileInfo::exists(path));
        return outcome->thread;
    };

    std::vector<std::shared_ptr<DownloadHTTPClient>> episodes;
    QSet<QThread*> threads;
    for (int i = 0; i < VideoDownloadManager::maxConcurrentDownloads; ++i) {
        episodes.push_back(shared->forOneDownload());
        ASSERT_TRUE(episodes.back());
        threads.insert(transferThread(*episodes.back()));
    }
    EXPECT_EQ(threads.size(), VideoDownloadManager::maxConcurrentDownloads);
    EXPECT_FALSE(threads.contains(QCoreApplication::instance()->thread()));

    QThread* const freed = transferThread(*episodes[2]);
    episodes[2].reset();
    const auto next = shared->forOneDownload();
    ASSERT_TRUE(next);
    EXPECT_EQ(transferThread(*next), freed);
}
