#include "Services/Downloads/DownloadService.h"

#include "Services/Downloads/DownloadEnvironment.h"
#include "Services/Downloads/DownloadPathManager.h"
#include "Services/Downloads/DownloadTaskDatabaseService.h"
#include "Services/Downloads/DownloadTaskId.h"
#include "Services/Downloads/VideoDownloadManager.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/core/SharedSlot.h"
#include "platform/core/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace corvale {

using Status = DownloadTask::DownloadStatus;

DownloadService::DownloadService(DownloadTaskDatabaseService& database, VideoDownloadManager& manager,
                                 std::function<Publisher<bool>()> isWiFiPublisher, std::function<bool()> isWiFi,
                                 std::function<QString(const QString&)> languageName, QObject* parent)
    : QObject(parent)
    , database_(database)
    , manager_(manager)
    , isWiFiPublisher_(std::move(isWiFiPublisher))
    , isWiFi_(std::move(isWiFi))
    , languageName_(std::move(languageName)) {
    QPointer<DownloadService> self(this);
    database_.tasksPublisher()
        .sink([self](const QList<DownloadTask>& tasks) {
            if (self)
                self->tasks_.send(tasks);
        })
        .store(cancellables_);
    database_.taskUpdatePublisher()
        .sink([self](const DownloadTask& task) {
            if (self)
                self->taskUpdates_.send(task);
        })
        .store(cancellables_);
    observeNetworkChanges();
    MainQueue::async(this, [self] {
        if (self)
            self->applyWiFiOnlyRuleAtStart();
    });
}

DownloadService::~DownloadService() = default;

DownloadService& DownloadService::shared() {
    return SharedSlot<DownloadService>::get([] {
        const auto env = DownloadEnvironment::makeDefault();
        return std::make_unique<DownloadService>(DownloadTaskDatabaseService::shared(), VideoDownloadManager::shared(),
                                                 env.isWiFiPublisher, env.isWiFi, DownloadEnvironment::languageName);
    });
}

bool DownloadService::isWiFiOnlyEnabled() {
    return UserDefaults::standard().boolean(QStringLiteral("wifiOnlyDownloadEnabled")).value_or(false);
}

void DownloadService::observeNetworkChanges() {
    QPointer<DownloadService> self(this);
    isWiFiPublisher_()
        .receiveOnMain()
        .sink([self](bool onWiFi) {
            if (self)
                self->handleNetworkChange(onWiFi);
        })
        .store(cancellables_);
}

void DownloadService::pauseRunningDownloads(const QString& logPrefix) {
    for (const auto& task : database_.allTasks()) {
        if (task.status != Status::downloading)
            continue;
        Log::line(logPrefix + task.videoTitle);
        manager_.detachDownloader(task.id);
        database_.updateStatus(task.id, Status::paused);
    }
}

void DownloadService::handleNetworkChange(bool onWiFi) {
    if (!isWiFiOnlyEnabled())
        return;
    if (!onWiFi) {
        pauseRunningDownloads(QStringLiteral("📱 检测到非WiFi网络，暂停下载: "));
        return;
    }
    for (const auto& task : database_.allTasks()) {
        if (task.status != Status::paused)
            continue;
        Log::line(QStringLiteral("📱 检测到WiFi网络，恢复下载: ") + task.videoTitle);
        manager_.startDownload(task.id);
    }
}

void DownloadService::applyWiFiOnlyRuleAtStart() {
    if (!isWiFiOnlyEnabled() || isWiFi_())
        return;
    pauseRunningDownloads(QStringLiteral("📱 初始化时检测到非WiFi网络，暂停下载: "));
}

void DownloadService::enqueueTasks(const QList<DownloadTask>& tasks) {
    QPointer<DownloadService> self(this);
    database_.addTasks(tasks, [self] {
        if (self)
            self->manager_.processQueue();
    });
}

std::optional<QVariantList> DownloadService::findLocalSubtitles(qint64 videoId, qint64 episodeId,
                                                                const std::optional<QString>& resolution) const {
    Log::line(QStringLiteral("🔍 遍历文件夹查找字幕: videoId=%1, episodeId=%2, resolution=%3")
                  .arg(videoId)
                  .arg(episodeId)
                  .arg(resolution.value_or(QStringLiteral("未知"))));
    const QStringList labels = resolution ? QStringList{*resolution}
                                          : QStringList{QStringLiteral("360p"), QStringLiteral("540p"),
                                                        QStringLiteral("720p"), QStringLiteral("1080p")};
    QVariantList found;
    for (const auto& label : labels)
        if (const auto files = listSubtitleFiles(videoId, episodeId, label))
            found += *files;
    if (found.isEmpty()) {
        Log::line(QStringLiteral("ℹ️ 未找到任何字幕文件"));
        return std::nullopt;
    }
    Log::line(QStringLiteral("✅ 共找到 %1 个字幕文件").arg(found.size()));
    return found;
}

std::optional<QVariantList> DownloadService::listSubtitleFiles(qint64 videoId, qint64 episodeId,
                                                               const QString& resolution) const {
    const auto folder =
        DownloadPathManager::taskSubtitlesDirectory(DownloadTaskId::make(videoId, episodeId, resolution));
    if (!folder || !QFileInfo(*folder).isDir())
        return std::nullopt;
    const QDir dir(*folder);
    if (!dir.isReadable()) {
        Log::line(QStringLiteral("⚠️ 遍历字幕目录失败: cannot list ") + *folder);
        return std::nullopt;
    }
    QStringList names;
    for (const auto& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort))
        if (name.endsWith(QLatin1String(".srt")))
            names.append(name);
    if (names.isEmpty())
        return std::nullopt;
    Log::line(QStringLiteral("📁 在 %1 目录中找到 %2 个字幕文件").arg(resolution).arg(names.size()));
    QVariantList result;
    for (const auto& name : names) {
        const auto code = name.left(name.size() - 4);
        const auto displayName = languageName_(code);
        const auto path = dir.filePath(name);
        result.append(QVariantMap{{QStringLiteral("id"), 0},
                                  {QStringLiteral("iso_639_1"), code},
                                  {QStringLiteral("language"), displayName},
                                  {QStringLiteral("name"), displayName},
                                  {QStringLiteral("file_path"), path},
                                  {QStringLiteral("local_path"), path}});
        Log::line(QStringLiteral("  ✅ 找到字幕: %1 -> %2 (iso_639_1: %3)").arg(name, displayName, code));
    }
    return result;
}

} // namespace corvale
