#pragma once

#include "Models/DownloadTask.h"
#include "Services/Downloads/DownloadEnvironment.h"
#include "Services/Downloads/M3U8VideoDownloader.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Publisher.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <mutex>
#include <optional>

namespace corvale {

class DownloadTaskDatabaseService;

// The download queue: runs the stored tasks, at most six at a time, each with its own HLS downloader; turns their
// reports into store writes and live copies on the store's taskUpdatePublisher; pauses, retries and deletes tasks;
// honours the Wi-Fi-only setting; keeps the app alive while work is pending; restores interrupted tasks, removes
// files no task owns, checks downloads before offline playback, refreshes a task's source and fetches its subtitles.
// Lives on the main thread: every public operation is called there, and the table of running downloaders is only
// touched there.
class VideoDownloadManager final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VideoDownloadManager)

public:
    static constexpr int maxConcurrentDownloads = 6;

    VideoDownloadManager(DownloadTaskDatabaseService& database, DownloadEnvironment environment,
                         QObject* parent = nullptr);
    ~VideoDownloadManager() override;

    static VideoDownloadManager& shared();

    [[nodiscard]] DownloadTaskDatabaseService& database() const { return database_; }
    [[nodiscard]] QStringList activeDownloadIds() const;
    [[nodiscard]] std::shared_ptr<M3U8VideoDownloader> activeDownload(const QString& taskId) const;

    // The queue.
    void startDownload(const QString& taskId);
    void pauseDownload(const QString& taskId);
    void retryDownload(const QString& taskId);
    void deleteDownload(const QString& taskId);
    void detachDownloader(const QString& taskId);
    void processQueue();
    [[nodiscard]] bool hasActiveOrPendingTasks() const;
    // `tasks` with the progress their running downloaders last reported, which the store keeps only now and then.
    [[nodiscard]] QList<DownloadTask> withLiveProgress(QList<DownloadTask> tasks) const;
    // How often a running task's progress is written to the store, so that a restart after a crash resumes the
    // list near where it was.
    static constexpr int progressSaveIntervalMs = 2000;
    static constexpr double progressSaveStep = 0.1;
    [[nodiscard]] bool isNetworkAllowedForDownload() const;
    // Why the task's last run failed, in the viewer's words, when it is something the viewer can mend (a full disk,
    // a folder that cannot be written); kept while the app runs, until the task starts again or goes.
    [[nodiscard]] std::optional<QString> failureReason(const QString& taskId) const;

    // Recovery and offline verification.
    void restoreInterruptedDownloads();
    void repairZombieTasks();
    void handleAppDidBecomeActive();
    int cleanupOrphanDownloads();
    [[nodiscard]] bool verifyOfflinePlayable(const QString& taskId) const;
    void markDownloadIncomplete(const QString& taskId);

    // Source refresh, subtitles, files and the show-detail cache.
    [[nodiscard]] static int apiResolutionCode(const QString& resolution);
    void downloadSubtitles(const DownloadTask& task, const QVariantList& subtitles);
    void deleteTaskFiles(const DownloadTask& task);
    void deleteTaskFilesById(const QString& taskId);
    static void cacheShowDetail(qint64 showId, const QVariantMap& detail);
    [[nodiscard]] static std::optional<QVariantMap> cachedShowDetail(qint64 showId);

private:
    struct ProgressEntry {
        double progress = 0;
        qint64 downloadedSegments = 0;
        qint64 totalSegments = 0;
        qint64 downloadedSize = 0;
        double speed = 0;
    };

    void beginDownload(const DownloadTask& task);
    void fetchFreshDownloadURL(const DownloadTask& task);
    void fallBackToStoredURL(const DownloadTask& task);
    void createDownloaderIfStillWanted(const QString& taskId, const std::optional<DownloadTask>& fallback);
    void createDownloader(const DownloadTask& task);
    void retireDownloader(const QString& taskId);
    void handleDownloaderProgress(const M3U8VideoDownloader::Progress& progress, const DownloadTask& task);
    void handleDownloaderStateChange(const M3U8VideoDownloader::DownloadState& state, const DownloadTask& task,
                                     const std::weak_ptr<M3U8VideoDownloader>& downloader);
    void keepAliveCheck();
    void forget(const QString& taskId);
    void writeProgress(const QString& taskId, const ProgressEntry& entry);
    void downloadSubtitle(const QUrl& url, const QString& destination, const QString& fileName, const QString& language,
                          int retriesLeft);
    [[nodiscard]] bool hasLiveWork(const QString& taskId) const;

    DownloadTaskDatabaseService& database_;
    DownloadEnvironment env_;
    QHash<QString, std::shared_ptr<M3U8VideoDownloader>> activeDownloads_;
    QSet<QString> refreshing_; // tasks whose fresh URL is being fetched
    QHash<QString, QString> failureReasons_;
    mutable std::mutex progressCacheLock_;
    QHash<QString, ProgressEntry> progressCache_;
    // Main thread only: when and at what progress each running task was last written.
    struct SavedProgress {
        double progress = 0;
        qint64 atMs = 0;
    };
    QHash<QString, SavedProgress> savedProgress_;
    mutable std::mutex taskCacheLock_;
    QHash<QString, DownloadTask> taskCache_;
    CancellableSet cancellables_;
    NotificationToken activeObserver_;
};

} // namespace corvale
