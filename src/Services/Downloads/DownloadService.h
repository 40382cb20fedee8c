#pragma once

#include "Models/DownloadTask.h"
#include "platform/core/Publisher.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace corvale {

class DownloadTaskDatabaseService;
class VideoDownloadManager;

// The downloads facade for the screens: stores new tasks and lets the queue run them, applies the Wi-Fi-only setting
// to running downloads as the network changes, and lists the subtitle files kept with a downloaded episode.
// Lives on the main thread.
class DownloadService final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadService)

public:
    DownloadService(DownloadTaskDatabaseService& database, VideoDownloadManager& manager,
                    std::function<Publisher<bool>()> isWiFiPublisher, std::function<bool()> isWiFi,
                    std::function<QString(const QString&)> languageName, QObject* parent = nullptr);
    ~DownloadService() override;

    static DownloadService& shared();

    void enqueueTasks(const QList<DownloadTask>& tasks);
    // Subtitle dictionaries ("id", "iso_639_1", "language", "name", "file_path", "local_path") of the files kept for
    // the episode at `resolution`, or at each of 360p, 540p, 720p and 1080p when none is given; none when there is
    // none.
    [[nodiscard]] std::optional<QVariantList> findLocalSubtitles(qint64 videoId, qint64 episodeId,
                                                                 const std::optional<QString>& resolution) const;
    [[nodiscard]] std::optional<QVariantList> listSubtitleFiles(qint64 videoId, qint64 episodeId,
                                                                const QString& resolution) const;
    void applyWiFiOnlyRuleAtStart();
    void handleNetworkChange(bool onWiFi);

    [[nodiscard]] Publisher<QList<DownloadTask>> tasksPublisher() const { return tasks_.publisher(); }
    [[nodiscard]] Publisher<DownloadTask> taskUpdatePublisher() const { return taskUpdates_.publisher(); }

private:
    void observeNetworkChanges();
    void pauseRunningDownloads(const QString& logPrefix);
    [[nodiscard]] static bool isWiFiOnlyEnabled();

    DownloadTaskDatabaseService& database_;
    VideoDownloadManager& manager_;
    std::function<Publisher<bool>()> isWiFiPublisher_;
    std::function<bool()> isWiFi_;
    std::function<QString(const QString&)> languageName_;
    CancellableSet cancellables_;
    PassthroughSubject<QList<DownloadTask>> tasks_;
    PassthroughSubject<DownloadTask> taskUpdates_;
};

} // namespace corvale
