#pragma once

#include "Controllers/DownloadsViewController.h"
#include "Controllers/VideoDetailViewController.h"
#include "Services/Downloads/DownloadTaskDatabaseService.h"
#include "Services/Downloads/VideoDownloadManager.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Localization.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

namespace corvale::test {

using TaskStatus = DownloadTask::DownloadStatus;

inline DownloadTask libraryTask(qint64 video, qint64 episode, const QString& label, TaskStatus status,
                                qint64 createdSeconds, const QString& title = QStringLiteral("Midnight Bride")) {
    DownloadTask task;
    task.id = QStringLiteral("%1_%2_%3").arg(video).arg(episode).arg(label);
    task.videoId = video;
    task.episodeId = episode;
    task.episodeNumber = int(episode);
    task.videoTitle = title;
    task.resolution = label;
    task.status = status;
    task.progress = status == TaskStatus::completed ? 1.0 : 0.0;
    task.createdAt = QDateTime::fromSecsSinceEpoch(createdSeconds, Qt::UTC);
    return task;
}

// A task store and a download queue on the test's home folder. The queue never reaches a server: a download it
// starts waits for a source that never comes, which is all a screen needs to see a task start.
struct DownloadHarness {
    std::unique_ptr<DownloadTaskDatabaseService> store = std::make_unique<DownloadTaskDatabaseService>(
        AppPaths::documentsDirectory() + QStringLiteral("/DownloadTasks.db"));
    std::unique_ptr<VideoDownloadManager> manager;

    // With `http`, a started download runs against it from the task's stored address (the source refresh fails).
    explicit DownloadHarness(std::shared_ptr<DownloadHTTPClient> http = nullptr) {
        DownloadEnvironment env;
        env.fetchEpisodeDownload = [refreshFails = bool(http)](qint64, qint64, int) {
            if (refreshFails)
                return Publisher<QVariantMap>::fail(Error::make(QStringLiteral("test"), 1, QStringLiteral("offline")));
            return Publisher<QVariantMap>([](Subscriber<QVariantMap>) { return std::function<void()>(); });
        };
        env.http = std::move(http);
        env.startKeepAlive = [] {};
        env.stopKeepAlive = [] {};
        env.isKeepAlivePlaying = [] { return false; };
        env.sendDownloadCompleteNotification = [](const QString&, qint64) {};
        env.isWiFi = [] { return true; };
        env.isWiFiPublisher = [] { return Publisher<bool>::just(true); };
        manager = std::make_unique<VideoDownloadManager>(*store, env);
    }
    ~DownloadHarness() {
        manager.reset();
        store.reset();
    }
    // The Downloads screen over this store and manager.
    [[nodiscard]] DownloadsViewController* makeDownloadsScreen() const {
        DownloadsViewController::Dependencies deps;
        deps.store = store.get();
        deps.manager = manager.get();
        deps.clearDownloadNotices = [] {};
        return new DownloadsViewController(deps);
    }
    void add(const QList<DownloadTask>& tasks) {
        bool done = false;
        store->addTasks(tasks, [&] { done = true; });
        ASSERT_TRUE(waitFor([&] { return done; }));
    }
    [[nodiscard]] std::optional<TaskStatus> status(const QString& id) const {
        (void)store->allTasks(); // behind every queued write
        const auto task = store->fetchTask(id);
        return task ? std::optional<TaskStatus>(task->status) : std::nullopt;
    }
    [[nodiscard]] QStringList ids() const {
        QStringList list;
        for (const auto& task : store->allTasks())
            list << task.id;
        list.sort();
        return list;
    }
    // A completed task whose playlist exists on disk.
    void writePlaylist(const DownloadTask& task) const {
        const auto path = AppPaths::documentsDirectory() + QLatin1Char('/') + task.localFilePath.value_or(QString());
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#EXTM3U\n#EXT-X-ENDLIST\n");
    }
};

// A phone window with a navigation stack, animations off and English texts.
struct LibraryWindow {
    PhoneWindow window;
    NavigationController* navigation = nullptr;

    explicit LibraryWindow(ViewController* screen) {
        Animator::setEnabled(false);
        Localization::apply(QStringLiteral("en"));
        navigation = new NavigationController(screen);
        window.setRootViewController(navigation);
        window.show();
        spin(30);
    }
    ~LibraryWindow() { Animator::setEnabled(true); }

    // The alert or action sheet on screen, whoever presented it.
    [[nodiscard]] AlertController* alert() const {
        AlertController* shown = nullptr;
        for (auto* candidate : window.findChildren<AlertController*>())
            if (!candidate->isBeingDismissed() && candidate->isVisible())
                shown = candidate;
        return shown;
    }
    // Taps the action titled `title` on the alert on screen.
    void tapAlertAction(const QString& title) {
        auto* shown = alert();
        ASSERT_TRUE(shown);
        for (int i = 0; i < int(shown->actions().size()); ++i)
            if (shown->actions().at(i).title == title) {
                shown->tapAction(i);
                spin(30);
                return;
            }
        FAIL() << "no action " << title.toStdString();
    }
    void screenshot(const QString& name) {
        spin(50);
        const auto dir = screenshotsDirectory();
        if (!dir.isEmpty())
            window.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
};

// A show page that never reaches a server.
inline VideoDetailViewController* quietShowPage() {
    VideoDetailViewController::Dependencies deps;
    deps.detail.fetchShowDetail = [](qint64, std::optional<int>) {
        return Publisher<QVariantMap>([](Subscriber<QVariantMap>) { return std::function<void()>(); });
    };
    deps.detail.isConnected = [] { return true; };
    deps.playback.fetchEpisodeDetail = [](qint64, std::optional<qint64>, std::optional<int>) {
        return Publisher<QVariantMap>([](Subscriber<QVariantMap>) { return std::function<void()>(); });
    };
    deps.playback.isConnected = [] { return true; };
    return new VideoDetailViewController(deps);
}

} // namespace corvale::test
