#include "Services/Downloads/VideoDownloadManager.h"

#include "Networking/APIResponseCode.h"
#include "Services/Downloads/ApplicationNotifications.h"
#include "Services/Downloads/DownloadError.h"
#include "Services/Downloads/DownloadPathManager.h"
#include "Services/Downloads/DownloadTaskDatabaseService.h"
#include "Services/Downloads/DownloadTaskId.h"
#include "Services/Downloads/M3U8Parser.h"
#include "Services/Downloads/SegmentFileValidator.h"
#include "platform/core/HTTPError.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/core/SharedSlot.h"
#include "platform/core/UserDefaults.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

namespace corvale {

namespace {

using Status = DownloadTask::DownloadStatus;
using StateKind = M3U8VideoDownloader::DownloadState::Kind;

std::optional<DownloadTask> findTask(const QList<DownloadTask>& tasks, const QString& taskId) {
    for (const auto& task : tasks)
        if (task.id == taskId)
            return task;
    return std::nullopt;
}

int countWithStatus(const QList<DownloadTask>& tasks, Status status) {
    return static_cast<int>(
        std::count_if(tasks.begin(), tasks.end(), [status](const DownloadTask& t) { return t.status == status; }));
}

QString percent(double fraction) {
    return QString::asprintf("%.2f", fraction * 100);
}

bool isWebDownloadURL(const QUrl& url) {
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

} // namespace

VideoDownloadManager::VideoDownloadManager(DownloadTaskDatabaseService& database, DownloadEnvironment environment,
                                           QObject* parent)
    : QObject(parent)
    , database_(database)
    , env_(std::move(environment)) {
    restoreInterruptedDownloads();
    activeObserver_ = NotificationCenter::defaultCenter().addObserver(
        ApplicationNotifications::didBecomeActive(), this, [this](const Notification&) { handleAppDidBecomeActive(); },
        true);
}

VideoDownloadManager::~VideoDownloadManager() {
    cancellables_.clear();
    for (const auto& downloader : std::as_const(activeDownloads_)) {
        downloader->onProgress = nullptr;
        downloader->onStateChange = nullptr;
        downloader->cancel();
    }
}

VideoDownloadManager& VideoDownloadManager::shared() {
    return SharedSlot<VideoDownloadManager>::get([] {
        return std::make_unique<VideoDownloadManager>(DownloadTaskDatabaseService::shared(),
                                                      DownloadEnvironment::makeDefault());
    });
}

QStringList VideoDownloadManager::activeDownloadIds() const {
    return activeDownloads_.keys();
}

std::shared_ptr<M3U8VideoDownloader> VideoDownloadManager::activeDownload(const QString& taskId) const {
    return activeDownloads_.value(taskId);
}

std::optional<QString> VideoDownloadManager::failureReason(const QString& taskId) const {
    const auto it = failureReasons_.constFind(taskId);
    return it == failureReasons_.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

bool VideoDownloadManager::isNetworkAllowedForDownload() const {
    const bool wifiOnly = UserDefaults::standard().boolean(QStringLiteral("wifiOnlyDownloadEnabled")).value_or(false);
    return !(wifiOnly && !env_.isWiFi());
}

bool VideoDownloadManager::hasActiveOrPendingTasks() const {
    const auto tasks = database_.allTasks();
    return std::any_of(tasks.begin(), tasks.end(), [](const DownloadTask& t) {
        return t.status == Status::downloading || t.status == Status::pending;
    });
}

void VideoDownloadManager::keepAliveCheck() {
    if (hasActiveOrPendingTasks())
        return;
    env_.stopKeepAlive();
    Log::line(QStringLiteral("ℹ️ 没有活跃下载任务，已停止iOS后台音频保活"));
}

bool VideoDownloadManager::hasLiveWork(const QString& taskId) const {
    if (refreshing_.contains(taskId))
        return true;
    const auto downloader = activeDownloads_.value(taskId);
    return downloader && downloader->state().kind == StateKind::downloading;
}

void VideoDownloadManager::forget(const QString& taskId) {
    savedProgress_.remove(taskId);
    {
        std::lock_guard lock(progressCacheLock_);
        progressCache_.remove(taskId);
    }
    std::lock_guard lock(taskCacheLock_);
    taskCache_.remove(taskId);
}

QList<DownloadTask> VideoDownloadManager::withLiveProgress(QList<DownloadTask> tasks) const {
    std::lock_guard lock(progressCacheLock_);
    for (auto& task : tasks) {
        if (task.status != Status::downloading || !progressCache_.contains(task.id))
            continue;
        const auto& live = progressCache_[task.id];
        task.progress = live.progress;
        task.downloadedSegments = live.downloadedSegments;
        task.totalSegments = live.totalSegments;
        task.downloadedSize = live.downloadedSize;
        task.downloadSpeed = live.speed;
    }
    return tasks;
}

void VideoDownloadManager::writeProgress(const QString& taskId, const ProgressEntry& entry) {
    database_.updateProgress(taskId, entry.progress, entry.downloadedSegments, entry.totalSegments,
                             entry.downloadedSize, entry.speed);
}

void VideoDownloadManager::retireDownloader(const QString& taskId) {
    if (const auto downloader = activeDownloads_.take(taskId))
        downloader->cancel();
}

// --- the queue ---

void VideoDownloadManager::startDownload(const QString& taskId) {
    const auto task = findTask(database_.allTasks(), taskId);
    if (!task || task->status == Status::downloading) {
        Log::line(QStringLiteral("⚠️ [VideoDownloadManager] 任务 ") + taskId +
                  QStringLiteral(" 已在下载中或不存在"));
        return;
    }
    if (!isNetworkAllowedForDownload()) {
        Log::line(QStringLiteral("⚠️ [VideoDownloadManager] WiFi检查失败，暂停任务 ") + taskId);
        database_.updateStatus(taskId, Status::paused);
        return;
    }
    const auto running = countWithStatus(database_.allTasks(), Status::downloading);
    if (running < maxConcurrentDownloads) {
        Log::line(QStringLiteral("🚀 [VideoDownloadManager] 开始下载任务 ") + taskId);
        beginDownload(*task);
    } else {
        database_.updateStatus(taskId, Status::pending);
        Log::line(QStringLiteral(
                      "⚠️ [VideoDownloadManager] 已达最大下载并发数 %1，任务 %2 已加入等待队列")
                      .arg(maxConcurrentDownloads)
                      .arg(taskId));
    }
}

void VideoDownloadManager::beginDownload(const DownloadTask& task) {
    Log::line(QStringLiteral("🚀 [VideoDownloadManager] 开始下载任务 - TaskId: ") + task.id +
              QStringLiteral(", 当前状态: ") + DownloadTask::rawValue(task.status));
    database_.updateStatus(task.id, Status::downloading);
    failureReasons_.remove(task.id);
    // A refresh already under way for this task ends in its one downloader; a second would race it.
    if (refreshing_.contains(task.id))
        return;
    fetchFreshDownloadURL(task);
}

void VideoDownloadManager::fetchFreshDownloadURL(const DownloadTask& task) {
    refreshing_.insert(task.id);
    QPointer<VideoDownloadManager> self(this);
    auto publisher = env_.fetchEpisodeDownload(task.videoId, task.episodeId, apiResolutionCode(task.resolution));
    publisher
        .sink(
            [self, task](Completion completion) {
                if (self && completion.isFailure())
                    self->fallBackToStoredURL(task);
            },
            [self, task](QVariantMap reply) {
                if (!self)
                    return;
                const auto data = reply.value(QStringLiteral("data"));
                const auto videos = data.toMap().value(QStringLiteral("videos")).toList();
                const auto first = videos.isEmpty() ? QVariantMap() : videos.first().toMap();
                const auto path = first.value(QStringLiteral("video_path"));
                const bool usable = APIResponseCode::isSuccess(reply) && data.typeId() == QMetaType::QVariantMap &&
                                    !videos.isEmpty() && videos.first().typeId() == QMetaType::QVariantMap &&
                                    path.typeId() == QMetaType::QString;
                if (!usable) {
                    self->fallBackToStoredURL(task);
                    return;
                }
                const auto subtitles = first.value(QStringLiteral("subtitles")).toList();
                if (!subtitles.isEmpty())
                    self->downloadSubtitles(task, subtitles);
                const auto sizeValue = first.value(QStringLiteral("file_size"));
                bool sizeOk = false;
                const qint64 size = sizeValue.typeId() == QMetaType::Double || sizeValue.typeId() == QMetaType::QString
                                        ? 0
                                        : sizeValue.toLongLong(&sizeOk);
                self->database_.updateDownloadURL(task.id, path.toString(), sizeOk ? size : 0);
                self->createDownloaderIfStillWanted(task.id, std::nullopt);
            })
        .store(cancellables_);
}

void VideoDownloadManager::fallBackToStoredURL(const DownloadTask& task) {
    if (!task.downloadURL.isEmpty()) {
        Log::line(QStringLiteral(
                      "⚠️ [VideoDownloadManager] 拉取下载 URL 失败，回退使用旧 URL 尝试 - TaskId: ") +
                  task.id);
        createDownloaderIfStillWanted(task.id, task);
        return;
    }
    refreshing_.remove(task.id);
    // A pause or a delete that arrived meanwhile wins over the failure.
    const auto stored = database_.fetchTask(task.id);
    if (stored && stored->status == Status::downloading)
        database_.updateStatus(task.id, Status::failed);
    keepAliveCheck();
}

void VideoDownloadManager::createDownloaderIfStillWanted(const QString& taskId,
                                                         const std::optional<DownloadTask>& fallback) {
    refreshing_.remove(taskId);
    // Read behind the writes queued so far: a pause, a delete or a Wi-Fi stop made while the URL was fetched shows.
    const auto tasks = database_.readAllTasks();
    if (!tasks)
        return;
    const auto stored = findTask(*tasks, taskId);
    if (!stored)
        return;
    if (stored->status != Status::downloading) {
        Log::line(QStringLiteral("⚠️ [VideoDownloadManager] 任务 ") + taskId + QStringLiteral(" 已不在下载中（") +
                  DownloadTask::rawValue(stored->status) + QStringLiteral("），不再创建下载器"));
        return;
    }
    auto task = *stored;
    if (fallback)
        task.downloadURL = fallback->downloadURL;
    createDownloader(task);
}

void VideoDownloadManager::createDownloader(const DownloadTask& task) {
    M3U8VideoDownloader::Config config;
    config.videoId = task.id;
    config.m3u8URL = task.downloadURL;
    // A stored path that would lead out of the Downloads folder is replaced by the task's own playlist path.
    const auto ownPath = DownloadPathManager::playlistRelativePath(task.videoId, task.episodeId, task.resolution);
    config.savePath = DownloadPathManager::playlistPath(task.localFilePath.value_or(ownPath))
                          .value_or(DownloadPathManager::absolutePath(ownPath));
    config.maxRetries = 3;
    config.resolution = task.resolution;
    // One downloader per task: one still registered is stopped before the new one takes its place.
    retireDownloader(task.id);
    auto http = env_.http->forOneDownload();
    auto downloader = M3U8VideoDownloader::create(config, http ? std::move(http) : env_.http);
    activeDownloads_.insert(task.id, downloader);
    {
        std::lock_guard lock(taskCacheLock_);
        taskCache_.insert(task.id, task);
    }
    QPointer<VideoDownloadManager> self(this);
    downloader->onProgress = [self, task](const M3U8VideoDownloader::Progress& progress) {
        if (self)
            self->handleDownloaderProgress(progress, task);
    };
    std::weak_ptr<M3U8VideoDownloader> weak = downloader;
    downloader->onStateChange = [self, task, weak](const M3U8VideoDownloader::DownloadState& state) {
        // Reports arrive on the thread that changed the state; the handling runs on the main thread.
        MainQueue::async([self, task, weak, state] {
            if (self)
                self->handleDownloaderStateChange(state, task, weak);
        });
    };
    downloader->start();
}

void VideoDownloadManager::handleDownloaderProgress(const M3U8VideoDownloader::Progress& progress,
                                                    const DownloadTask& task) {
    if (const auto stored = database_.fetchTask(task.id); stored && stored->status == Status::paused) {
        Log::line(QStringLiteral("⚠️ [VideoDownloadManager] 任务 ") + task.id +
                  QStringLiteral(" 已暂停，忽略晚到的进度回调"));
        return;
    }
    Log::line(QStringLiteral("📊 [VideoDownloadManager] 收到进度更新 - TaskId: %1, 进度: %2%, 分片: %3/%4, 大小: %5 "
                             "字节, 速度: %6 MB/s")
                  .arg(task.id, percent(progress.overallProgress))
                  .arg(progress.downloadedSegments)
                  .arg(progress.totalSegments)
                  .arg(progress.downloadedBytes)
                  .arg(QString::asprintf("%.2f", progress.speed / 1024 / 1024)));
    const ProgressEntry entry{progress.overallProgress, progress.downloadedSegments, progress.totalSegments,
                              progress.downloadedBytes, progress.speed};
    {
        std::lock_guard lock(progressCacheLock_);
        progressCache_.insert(task.id, entry);
    }
    const auto nowMs = QDateTime::currentMSecsSinceEpoch();
    const auto saved = savedProgress_.value(task.id);
    if (progress.overallProgress - saved.progress >= progressSaveStep || nowMs - saved.atMs >= progressSaveIntervalMs) {
        savedProgress_.insert(task.id, {progress.overallProgress, nowMs});
        writeProgress(task.id, entry);
    }
    std::optional<DownloadTask> cached;
    {
        std::lock_guard lock(taskCacheLock_);
        if (taskCache_.contains(task.id))
            cached = taskCache_.value(task.id);
    }
    if (!cached) {
        Log::line(QStringLiteral("⚠️ [VideoDownloadManager] 任务 ") + task.id +
                  QStringLiteral(" 不在缓存中，跳过UI更新"));
        return;
    }
    auto copy = *cached;
    copy.status = Status::downloading;
    copy.progress = progress.overallProgress;
    copy.downloadedSize = progress.downloadedBytes;
    copy.totalSegments = progress.totalSegments;
    copy.downloadedSegments = progress.downloadedSegments;
    copy.downloadSpeed = progress.speed;
    Log::line(QStringLiteral(
                  "📊 [VideoDownloadManager] 准备发送UI更新 - TaskId: %1, 进度: %2%, 状态: downloading (从内存缓存)")
                  .arg(task.id, percent(copy.progress)));
    QPointer<VideoDownloadManager> self(this);
    MainQueue::async([self, copy] {
        if (!self)
            return;
        Log::line(
            QStringLiteral("📊 [VideoDownloadManager] 发送 taskUpdatePublisher 更新 - TaskId: %1, 进度: %2%, 状态: "
                           "downloading")
                .arg(copy.id, percent(copy.progress)));
        self->database_.sendTaskUpdate(copy);
    });
}

void VideoDownloadManager::handleDownloaderStateChange(const M3U8VideoDownloader::DownloadState& state,
                                                       const DownloadTask& task,
                                                       const std::weak_ptr<M3U8VideoDownloader>& weakDownloader) {
    const auto downloader = weakDownloader.lock();
    // A downloader that was retired (replaced, detached, deleted) reports nothing any more.
    if (!downloader || activeDownloads_.value(task.id) != downloader)
        return;
    std::optional<ProgressEntry> entry;
    {
        std::lock_guard lock(progressCacheLock_);
        if (progressCache_.contains(task.id))
            entry = progressCache_.value(task.id);
    }
    switch (state.kind) {
    case StateKind::downloading:
        return;
    case StateKind::failed: {
        if (const auto stored = database_.fetchTask(task.id); stored && stored->status == Status::paused) {
            Log::line(QStringLiteral("⚠️ [VideoDownloadManager] 任务 ") + task.id +
                      QStringLiteral(" 已暂停，忽略失败状态"));
            return;
        }
        Log::line(QStringLiteral("❌ [VideoDownloadManager] 任务 ") + task.id + QStringLiteral(" 下载失败: ") +
                  (state.error ? state.error->localizedDescription() : QString()));
        if (entry)
            writeProgress(task.id, *entry);
        // The reasons the viewer can act on (make room, open the folder) reach the screen; the rest stay in the log.
        if (const auto* reason = state.error ? state.error->as<DownloadError>() : nullptr;
            reason &&
            (reason->kind == DownloadError::Kind::diskFull || reason->kind == DownloadError::Kind::folderNotWritable))
            failureReasons_.insert(task.id, reason->localizedDescription());
        database_.updateStatus(task.id, Status::failed);
        std::optional<DownloadTask> copy;
        {
            std::lock_guard lock(taskCacheLock_);
            if (taskCache_.contains(task.id))
                copy = taskCache_.value(task.id);
        }
        if (copy) {
            copy->status = Status::failed;
            if (entry) {
                copy->progress = entry->progress;
                copy->downloadedSize = entry->downloadedSize;
                copy->totalSegments = entry->totalSegments;
                copy->downloadedSegments = entry->downloadedSegments;
            }
            copy->downloadSpeed = 0;
            QPointer<VideoDownloadManager> self(this);
            MainQueue::async([self, copy] {
                if (self)
                    self->database_.sendTaskUpdate(*copy);
            });
        }
        forget(task.id);
        keepAliveCheck();
        return;
    }
    case StateKind::idle:
        forget(task.id);
        keepAliveCheck();
        return;
    case StateKind::paused:
        if (entry)
            writeProgress(task.id, *entry);
        activeDownloads_.remove(task.id);
        keepAliveCheck();
        return;
    case StateKind::completed: {
        const auto stored = database_.fetchTask(task.id);
        const bool alreadyCompleted = stored && stored->status == Status::completed;
        database_.updateFileSize(task.id, downloader->totalSize());
        if (entry)
            writeProgress(task.id, *entry);
        DownloadTask source = task;
        {
            std::lock_guard lock(taskCacheLock_);
            if (taskCache_.contains(task.id))
                source = taskCache_.value(task.id);
        }
        // The viewer hears of the episode only once the store holds it: a notice followed by a crash before the
        // write would leave an episode announced as downloaded and still listed as downloading.
        QPointer<VideoDownloadManager> self(this);
        database_.updateStatus(task.id, Status::completed, [self, source, alreadyCompleted](bool stored) {
            if (!self || alreadyCompleted)
                return;
            if (!stored) {
                Log::line(QStringLiteral("⚠️ [VideoDownloadManager] 任务 ") + source.id +
                          QStringLiteral(" 完成状态未能写入，暂不通知"));
                return;
            }
            self->env_.sendDownloadCompleteNotification(source.videoTitle, source.episodeNumber);
        });
        forget(task.id);
        processQueue();
        keepAliveCheck();
        return;
    }
    }
}

void VideoDownloadManager::pauseDownload(const QString& taskId) {
    Log::line(QStringLiteral("⏸️ [VideoDownloadManager] 暂停下载任务 - TaskId: ") + taskId);
    std::optional<ProgressEntry> entry;
    {
        std::lock_guard lock(progressCacheLock_);
        if (progressCache_.contains(taskId))
            entry = progressCache_.value(taskId);
    }
    std::optional<DownloadTask> cached;
    {
        std::lock_guard lock(taskCacheLock_);
        if (taskCache_.contains(taskId))
            cached = taskCache_.value(taskId);
    }
    if (cached) {
        auto copy = *cached;
        copy.status = Status::paused;
        if (entry) {
            copy.progress = entry->progress;
            copy.downloadedSize = entry->downloadedSize;
            copy.totalSegments = entry->totalSegments;
            copy.downloadedSegments = entry->downloadedSegments;
        }
        copy.downloadSpeed = 0;
        Log::line(QStringLiteral("📱 [VideoDownloadManager] 立即发送暂停状态UI更新 - TaskId: %1, 进度: %2%")
                      .arg(taskId, percent(copy.progress)));
        {
            std::lock_guard lock(taskCacheLock_);
            taskCache_.insert(taskId, copy);
        }
        QPointer<VideoDownloadManager> self(this);
        MainQueue::async([self, copy] {
            if (self)
                self->database_.sendTaskUpdate(copy);
        });
    }
    database_.updateStatus(taskId, Status::paused);
    if (entry) {
        Log::line(QStringLiteral("💾 [VideoDownloadManager] 保存暂停时的进度到数据库 - 进度: %1%")
                      .arg(percent(entry->progress)));
        writeProgress(taskId, *entry);
    }
    // Taken here on the main thread; only the pause itself runs in the background.
    const auto downloader = activeDownloads_.value(taskId);
    GlobalQueue::async([downloader, taskId] {
        if (downloader) {
            Log::line(QStringLiteral("⏸️ [VideoDownloadManager] 开始取消下载器 - TaskId: ") + taskId);
            downloader->pause();
            Log::line(QStringLiteral("⏸️ [VideoDownloadManager] 下载器已暂停 - TaskId: ") + taskId);
        } else {
            Log::line(QStringLiteral("⚠️ [VideoDownloadManager] 任务 ") + taskId +
                      QStringLiteral(" 不在活跃下载列表中"));
        }
    });
    keepAliveCheck();
}

void VideoDownloadManager::retryDownload(const QString& taskId) {
    const auto task = findTask(database_.allTasks(), taskId);
    if (!task || task->status != Status::failed)
        return;
    Log::line(QStringLiteral("🔄 重试下载任务: ") + taskId);
    database_.updateStatus(taskId, Status::pending);
    startDownload(taskId);
}

void VideoDownloadManager::deleteDownload(const QString& taskId) {
    retireDownloader(taskId);
    forget(taskId);
    failureReasons_.remove(taskId);
    if (const auto task = database_.fetchTask(taskId))
        deleteTaskFiles(*task);
    else
        deleteTaskFilesById(taskId);
    database_.deleteTask(taskId);
    keepAliveCheck();
}

void VideoDownloadManager::detachDownloader(const QString& taskId) {
    retireDownloader(taskId);
    forget(taskId);
}

void VideoDownloadManager::processQueue() {
    const auto tasks = database_.allTasks();
    QList<DownloadTask> pending;
    for (const auto& task : tasks)
        if (task.status == Status::pending)
            pending.append(task);
    const auto running = countWithStatus(database_.allTasks(), Status::downloading);
    if (!isNetworkAllowedForDownload())
        return;
    const auto n = std::min<int>(static_cast<int>(pending.size()), maxConcurrentDownloads - running);
    if (n <= 0)
        return;
    if (!env_.isKeepAlivePlaying())
        env_.startKeepAlive();
    for (int i = 0; i < n; ++i)
        startDownload(pending[i].id);
}

// --- recovery and offline verification ---

void VideoDownloadManager::restoreInterruptedDownloads() {
    QList<DownloadTask> interrupted;
    for (const auto& task : database_.allTasks())
        if (task.status == Status::downloading && !hasLiveWork(task.id))
            interrupted.append(task);
    if (interrupted.isEmpty())
        return;
    Log::line(QStringLiteral("🔄 发现 %1 个下载中的任务，恢复为待处理状态").arg(interrupted.size()));
    for (const auto& task : interrupted)
        database_.updateStatus(task.id, Status::pending);
}

void VideoDownloadManager::repairZombieTasks() {
    for (const auto& task : database_.allTasks()) {
        if (task.status != Status::downloading || activeDownloads_.contains(task.id) || refreshing_.contains(task.id))
            continue;
        Log::line(QStringLiteral("⚠️ [VideoDownloadManager] 发现僵尸任务 ") + task.id +
                  QStringLiteral("（状态为下载中但无活跃下载器），恢复为 pending"));
        database_.updateStatus(task.id, Status::pending);
    }
    processQueue();
}

void VideoDownloadManager::handleAppDidBecomeActive() {
    repairZombieTasks();
}

int VideoDownloadManager::cleanupOrphanDownloads() {
    // Only a list that was really read may decide what is orphaned: an unreadable store is not an empty one.
    const auto tasks = database_.readAllTasks();
    if (!tasks) {
        Log::line(QStringLiteral("⚠️ [VideoDownloadManager] 无法读取下载任务，跳过孤儿下载清理"));
        return 0;
    }
    QSet<QString> keep;
    for (const auto& task : *tasks)
        keep.insert(task.id);
    const auto removed = DownloadPathManager::cleanupOrphans(keep);
    if (removed > 0)
        Log::line(
            QStringLiteral("🗑️ [VideoDownloadManager] 孤儿下载清理完成，条目数: %1").arg(removed));
    return removed;
}

bool VideoDownloadManager::verifyOfflinePlayable(const QString& taskId) const {
    const auto playlistFile = database_.localFileURL(taskId);
    if (!playlistFile)
        return false;
    QFile file(*playlistFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const auto text = QString::fromUtf8(file.readAll());
    // "/segments/{taskId}/{file}" → the file in that task's segment folder, for names of the shapes a download writes.
    auto resolve = [](const QString& path) -> std::optional<QString> {
        const auto pieces = path.split(QLatin1Char('/'));
        if (pieces.size() < 4 || !DownloadTaskId::isValid(pieces[2]) ||
            !(DownloadTaskId::isSegmentFileName(pieces[3]) || DownloadTaskId::isKeyFileName(pieces[3]) ||
              DownloadTaskId::isInitSectionFileName(pieces[3])))
            return std::nullopt;
        const auto folder = DownloadPathManager::taskSegmentsDirectory(pieces[2]);
        if (!folder)
            return std::nullopt;
        return *folder + QLatin1Char('/') + pieces[3];
    };
    // Each segment is judged by the key and the container in force at it: a playlist may hold clear stretches
    // between encrypted ones, and fragmented MP4 beside its initialisation section. The download decrypted them; here
    // only their shape is looked at, without reading keys.
    const auto playlist = M3U8Parser::parseMediaPlaylist(text, QStringLiteral("http://127.0.0.1/"));
    if (!playlist)
        return false;
    for (const auto& uri : playlist->keyURIs) {
        if (!uri.startsWith(QLatin1String("/segments/")))
            continue;
        const auto keyFile = resolve(uri);
        if (!keyFile || !QFileInfo::exists(*keyFile)) {
            Log::line(QStringLiteral("❌ [verifyOfflinePlayable] key 文件缺失: ") + uri);
            return false;
        }
    }
    for (const auto& map : playlist->maps) {
        const auto initFile = resolve(map.uri);
        if (!initFile || !SegmentFileValidator::isValidInitSection(*initFile)) {
            Log::line(QStringLiteral("❌ [verifyOfflinePlayable] 分片缺失或无效: ") + map.uri);
            return false;
        }
    }
    int segments = 0;
    for (const auto& line : playlist->lines) {
        if (line.kind != MediaPlaylist::LineKind::segment || !line.text.startsWith(QLatin1String("/segments/")))
            continue;
        ++segments;
        const auto segmentFile = resolve(line.text);
        if (!segmentFile && line.text.split(QLatin1Char('/')).size() < 4)
            return false;
        SegmentFileValidator::Expectation expected;
        expected.fragmentedMP4 = playlist->segmentInfo[static_cast<size_t>(line.index)].mapIndex >= 0;
        expected.encrypted = playlist->segmentKeys[static_cast<size_t>(line.index)].encrypted;
        if (!segmentFile || !SegmentFileValidator::isValidSegment(*segmentFile, expected)) {
            Log::line(QStringLiteral("❌ [verifyOfflinePlayable] 分片缺失或无效: ") + line.text);
            return false;
        }
    }
    return segments > 0;
}

void VideoDownloadManager::markDownloadIncomplete(const QString& taskId) {
    Log::line(QStringLiteral("⚠️ [VideoDownloadManager] 任务 ") + taskId +
              QStringLiteral(" 本地文件不完整，标记为失败以便重新下载"));
    database_.updateStatus(taskId, Status::failed);
}

// --- source refresh, subtitles, files, show details ---

int VideoDownloadManager::apiResolutionCode(const QString& resolution) {
    static const QHash<QString, int> codes = {{QStringLiteral("360p"), 2},
                                              {QStringLiteral("540p"), 3},
                                              {QStringLiteral("720p"), 4},
                                              {QStringLiteral("1080p"), 5},
                                              {QStringLiteral("4K"), 6}};
    return codes.value(resolution, 3);
}

void VideoDownloadManager::downloadSubtitles(const DownloadTask& task, const QVariantList& subtitles) {
    Log::line(QStringLiteral("📥 开始下载字幕，共%1个").arg(subtitles.size()));
    const auto folder = DownloadPathManager::taskSubtitlesDirectory(task.id);
    if (!folder)
        return;
    for (const auto& entry : subtitles) {
        const auto track = entry.toMap();
        const auto path = track.value(QStringLiteral("file_path"));
        const auto code = track.value(QStringLiteral("iso_639_1"));
        const QUrl url(path.toString(), QUrl::StrictMode);
        // The language code names the file: only plain codes may become a file name.
        if (path.typeId() != QMetaType::QString || !isWebDownloadURL(url) || code.typeId() != QMetaType::QString ||
            !DownloadTaskId::isValidLanguageCode(code.toString())) {
            Log::line(QStringLiteral("⚠️ 字幕数据缺少必需字段，跳过下载"));
            continue;
        }
        const auto fileName = code.toString().replace(QLatin1Char('-'), QLatin1Char('_')) + QStringLiteral(".srt");
        downloadSubtitle(url, *folder + QLatin1Char('/') + fileName, fileName, code.toString(), 2);
    }
}

void VideoDownloadManager::downloadSubtitle(const QUrl& url, const QString& destination, const QString& fileName,
                                            const QString& language, int retriesLeft) {
    QPointer<VideoDownloadManager> self(this);
    env_.http->download(url, destination, [=](std::optional<Error> error) {
        if (!error) {
            Log::line(QStringLiteral("✅ 字幕下载完成: %1 (iso_639_1: %2)").arg(fileName, language));
            Log::line(QStringLiteral("   绝对路径: ") + destination);
            return;
        }
        auto reason = error->localizedDescription();
        if (const auto http = error->as<HTTPError>(); http && http->kind == HTTPError::Kind::badStatus)
            reason = QStringLiteral("HTTP %1").arg(http->statusCode);
        if (retriesLeft > 0) {
            Log::line(QStringLiteral("⚠️ 下载字幕失败(%1)，2秒后重试，剩余重试次数: %2")
                          .arg(reason)
                          .arg(retriesLeft));
            MainQueue::after(self ? self->env_.subtitleRetryDelayMs : 0, [=] {
                if (self)
                    self->downloadSubtitle(url, destination, fileName, language, retriesLeft - 1);
            });
            return;
        }
        Log::line(QStringLiteral("❌ 下载字幕失败(已达最大重试次数): ") + reason);
    });
}

void VideoDownloadManager::deleteTaskFiles(const DownloadTask& task) {
    const bool removed = DownloadPathManager::deleteTaskFiles(task.videoId, task.episodeId, task.resolution);
    DownloadPathManager::clearLegacySubtitleCache(task.videoId, task.episodeId);
    if (removed)
        Log::line(QStringLiteral("🗑️ [VideoDownloadManager] 已删除本地文件 - TaskId: ") + task.id);
    else
        Log::line(QStringLiteral("⚠️ [VideoDownloadManager] 部分本地文件删除失败 - TaskId: ") + task.id);
}

void VideoDownloadManager::deleteTaskFilesById(const QString& taskId) {
    const auto parts = DownloadTaskId::split(taskId);
    if (!parts) {
        Log::line(QStringLiteral("⚠️ [VideoDownloadManager] 无法解析 taskId 以删除本地文件: ") + taskId);
        return;
    }
    DownloadPathManager::deleteTaskFiles(parts->videoId, parts->episodeId, parts->resolution);
    DownloadPathManager::clearLegacySubtitleCache(parts->videoId, parts->episodeId);
}

void VideoDownloadManager::cacheShowDetail(qint64 showId, const QVariantMap& detail) {
    const auto object = QJsonObject::fromVariantMap(detail);
    const auto data = QJsonDocument(object).toJson(QJsonDocument::Compact);
    const auto key = QStringLiteral("show_detail_%1").arg(showId);
    UserDefaults::standard().set(key, data);
    Log::line(QStringLiteral("✅ 已缓存剧详情: ") + key);
}

std::optional<QVariantMap> VideoDownloadManager::cachedShowDetail(qint64 showId) {
    const auto data = UserDefaults::standard().data(QStringLiteral("show_detail_%1").arg(showId));
    if (!data)
        return std::nullopt;
    const auto document = QJsonDocument::fromJson(*data);
    if (!document.isObject())
        return std::nullopt;
    return document.object().toVariantMap();
}

} // namespace corvale
