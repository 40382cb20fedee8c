#include "FakeDownloadHTTPClient.h"

#include "Services/Downloads/DownloadService.h"
#include "Services/Downloads/DownloadTaskDatabaseService.h"
#include "Services/Downloads/VideoDownloadManager.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/core/UserDefaults.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace corvale;
using Status = DownloadTask::DownloadStatus;

namespace {

DownloadTask makeServiceTask(qint64 episode, Status status, qint64 created) {
    DownloadTask task;
    task.videoId = 5;
    task.episodeId = episode;
    task.resolution = QStringLiteral("720p");
    task.id = QStringLiteral("5_%1_720p").arg(episode);
    task.episodeNumber = episode;
    task.videoTitle = QStringLiteral("Show %1").arg(episode);
    task.coverImageURL = QStringLiteral("c");
    task.downloadURL = QStringLiteral("http://cdn.test/index.m3u8");
    task.status = status;
    task.createdAt = QDateTime::fromSecsSinceEpoch(created, Qt::UTC);
    return task;
}

struct ServiceHarness {
    DownloadTaskDatabaseService store{AppPaths::documentsDirectory() + QStringLiteral("/DownloadTasks.db")};
    CurrentValueSubject<bool> wifi{true};
    std::unique_ptr<VideoDownloadManager> manager;
    std::unique_ptr<DownloadService> service;

    ServiceHarness() {
        DownloadEnvironment env;
        env.http = std::make_shared<test::FakeDownloadHTTPClient>();
        // The server never answers: started tasks stay "downloading" without a downloader.
        env.fetchEpisodeDownload = [](qint64, qint64, int) {
            return Publisher<QVariantMap>::future([](Publisher<QVariantMap>::Promise) {});
        };
        env.startKeepAlive = env.stopKeepAlive = [] {};
        env.isKeepAlivePlaying = [] { return false; };
        env.isWiFi = [this] { return wifi.value(); };
        manager = std::make_unique<VideoDownloadManager>(store, env);
    }
    void create() {
        service = std::make_unique<DownloadService>(
            store, *manager, [this] { return wifi.publisher(); }, [this] { return wifi.value(); },
            [](const QString& code) { return QStringLiteral("name:") + code; });
        test::spin(20);
    }
    void add(const QList<DownloadTask>& tasks) {
        bool done = false;
        store.addTasks(tasks, [&] { done = true; });
        ASSERT_TRUE(test::waitFor([&] { return done; }));
    }
    Status status(qint64 episode) {
        (void)store.allTasks();
        return store.fetchTask(QStringLiteral("5_%1_720p").arg(episode))->status;
    }
};

} // namespace

TEST(DownloadServiceTest, WiFiOnlyRuleFollowsTheNetwork) {
    ServiceHarness h;
    h.add({makeServiceTask(1, Status::downloading, 1), makeServiceTask(2, Status::downloading, 2),
           makeServiceTask(3, Status::pending, 3), makeServiceTask(4, Status::paused, 4)});
    h.create();
    h.wifi.send(false); // setting off: nothing changes
    test::spin(20);
    EXPECT_EQ(h.status(1), Status::downloading);

    UserDefaults::standard().set(QStringLiteral("wifiOnlyDownloadEnabled"), true);
    Log::Capture capture;
    h.wifi.send(false);
    test::spin(20);
    EXPECT_EQ(h.status(1), Status::paused);
    EXPECT_EQ(h.status(2), Status::paused);
    EXPECT_EQ(h.status(3), Status::pending);
    EXPECT_TRUE(capture.contains(QStringLiteral("📱 检测到非WiFi网络，暂停下载: Show 1")));
    EXPECT_TRUE(capture.contains(QStringLiteral("📱 检测到非WiFi网络，暂停下载: Show 2")));

    h.wifi.send(true);
    test::spin(20);
    for (int episode : {1, 2, 4})
        EXPECT_EQ(h.status(episode), Status::downloading) << episode;
    EXPECT_TRUE(capture.contains(QStringLiteral("📱 检测到WiFi网络，恢复下载: Show 4")));
}

TEST(DownloadServiceTest, CreationOnMobileDataPausesRunningDownloadsOnce) {
    UserDefaults::standard().set(QStringLiteral("wifiOnlyDownloadEnabled"), true);
    ServiceHarness h;
    h.wifi.send(false);
    h.add({makeServiceTask(1, Status::downloading, 1)});
    Log::Capture capture;
    h.create();
    EXPECT_EQ(h.status(1), Status::paused);
    EXPECT_TRUE(capture.contains(QStringLiteral("📱 检测到非WiFi网络，暂停下载: Show 1")));
    EXPECT_FALSE(capture.contains(QStringLiteral("📱 初始化时检测到非WiFi网络")));
}

TEST(DownloadServiceTest, EnqueueStoresAndStartsAndRelaysTheStore) {
    ServiceHarness h;
    h.create();
    QList<QList<DownloadTask>> lists;
    auto subscription = h.service->tasksPublisher().sink([&](const QList<DownloadTask>& l) { lists.append(l); });
    h.service->enqueueTasks({makeServiceTask(1, Status::pending, 1)});
    ASSERT_TRUE(test::waitFor([&] { return h.status(1) == Status::downloading; }));
    EXPECT_FALSE(lists.isEmpty());
}

TEST(DownloadServiceTest, FindsSubtitleFilesKeptWithADownload) {
    ServiceHarness h;
    h.create();
    const auto folder = AppPaths::documentsDirectory() + QStringLiteral("/Subtitles/5_1_720p");
    QDir().mkpath(folder);
    for (const char* name : {"en.srt", "zh_CN.srt", "notes.txt"}) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        file.open(QIODevice::WriteOnly);
    }
    const auto found = h.service->findLocalSubtitles(5, 1, QStringLiteral("720p"));
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 2);
    QStringList codes;
    for (const auto& entry : *found) {
        const auto map = entry.toMap();
        codes.append(map.value(QStringLiteral("iso_639_1")).toString());
        EXPECT_EQ(map.value(QStringLiteral("file_path")), map.value(QStringLiteral("local_path")));
        EXPECT_EQ(map.value(QStringLiteral("name")), QStringLiteral("name:") + codes.last());
        EXPECT_EQ(map.value(QStringLiteral("id")).toInt(), 0);
    }
    codes.sort();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("en"), QStringLiteral("zh_CN")}));
    EXPECT_EQ(h.service->findLocalSubtitles(5, 1, std::nullopt)->size(), 2);

    Log::Capture capture;
    EXPECT_FALSE(h.service->findLocalSubtitles(5, 2, std::nullopt));
    EXPECT_TRUE(capture.contains(QStringLiteral("ℹ️ 未找到任何字幕文件")));
}
