#include "Services/Downloads/DownloadTaskDatabaseService.h"

#include "Services/Downloads/DownloadPathManager.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/core/SharedInstances.h"
#include "platform/data/DatabaseQueue.h"

#include <QFileInfo>
#include <QHash>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <mutex>

namespace corvale {

namespace {

using TaskStatus = DownloadTask::DownloadStatus;

const QString createTable = QStringLiteral(R"(CREATE TABLE IF NOT EXISTS "download_tasks" (
    "id" TEXT PRIMARY KEY NOT NULL,
    "video_id" INTEGER NOT NULL,
    "episode_id" INTEGER NOT NULL,
    "episode_number" INTEGER NOT NULL,
    "resolution" TEXT NOT NULL,
    "video_title" TEXT NOT NULL,
    "cover_image_url" TEXT NOT NULL,
    "download_url" TEXT NOT NULL,
    "status" TEXT NOT NULL,
    "progress" DOUBLE NOT NULL DEFAULT 0,
    "local_file_path" TEXT,
    "file_size" INTEGER NOT NULL DEFAULT 0,
    "downloaded_size" INTEGER NOT NULL DEFAULT 0,
    "total_segments" INTEGER NOT NULL DEFAULT 0,
    "downloaded_segments" INTEGER NOT NULL DEFAULT 0,
    "download_speed" DOUBLE NOT NULL DEFAULT 0,
    "created_at" DOUBLE NOT NULL,
    "completed_at" DOUBLE
))");

const QString insertTask = QStringLiteral(R"(INSERT INTO download_tasks (
    id, video_id, episode_id, episode_number, resolution, video_title, cover_image_url,
    download_url, status, progress, local_file_path, file_size, downloaded_size,
    total_segments, downloaded_segments, download_speed, created_at, completed_at
) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))");

double secondsSince1970(const QDateTime& date) {
    return static_cast<double>(date.toMSecsSinceEpoch()) / 1000.0;
}

QDateTime dateFromSeconds(double seconds) {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(seconds * 1000.0), Qt::UTC);
}

QVariantList rowValues(const DownloadTask& task) {
    return {task.id,
            task.videoId,
            task.episodeId,
            task.episodeNumber,
            task.resolution,
            task.videoTitle,
            task.coverImageURL,
            task.downloadURL,
            DownloadTask::rawValue(task.status),
            task.progress,
            task.localFilePath ? QVariant(*task.localFilePath) : QVariant(),
            task.fileSize,
            task.downloadedSize,
            task.totalSegments,
            task.downloadedSegments,
            task.downloadSpeed,
            secondsSince1970(task.createdAt),
            task.completedAt ? QVariant(secondsSince1970(*task.completedAt)) : QVariant()};
}

// Whether a write the file refused may go in when tried again: the disk, the file or its lock may come back; a
// constraint or a malformed statement never will.
bool mayGoInLater(const SQLiteError& error) {
    switch (error.code() & 0xff) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PROTOCOL:
        return true;
    default:
        return false;
    }
}

// Each in its own transaction, as a write submitted alone would be.
std::optional<SQLiteError> tryWrite(SQLiteDatabase& db, const std::function<void(SQLiteDatabase&)>& write) {
    try {
        db.transaction([&] { write(db); });
        return std::nullopt;
    } catch (const SQLiteError& e) {
        return e;
    }
}

// A copy of the list in memory that shares no array with it, for a reader that goes on after the lock. Qt tells
// whether a list it is about to change is shared by a relaxed read of its count of holders, which does not order
// another thread's reading of its copy before the change: the next change here could move the very tasks that
// thread is still reading.
QList<DownloadTask> ownCopy(const QList<DownloadTask>& tasks) {
    QList<DownloadTask> copy;
    copy.reserve(tasks.size());
    for (const auto& task : tasks)
        copy.push_back(task);
    return copy;
}

void forTask(QList<DownloadTask>& tasks, const QString& taskId, const std::function<void(DownloadTask&)>& change) {
    for (auto& task : tasks)
        if (task.id == taskId)
            change(task);
}

} // namespace

DownloadTaskDatabaseService::DownloadTaskDatabaseService(const QString& path) {
    try {
        database_ = std::make_unique<DatabaseQueue>(path, QStringLiteral("com.Corvale.downloadDatabase"));
        Log::line(QStringLiteral("✅ [下载任务数据库] 数据库已打开: ") + path);
        database_->write([](SQLiteDatabase& db) {
            db.execute(createTable);
            db.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_download_tasks_video_episode ON "
                                      "download_tasks (video_id, episode_id)"));
            db.execute(
                QStringLiteral("CREATE INDEX IF NOT EXISTS idx_download_tasks_status ON download_tasks (status)"));
        });
        Log::line(QStringLiteral("✅ [下载任务数据库] 表和索引创建成功"));
    } catch (const SQLiteError& e) {
        Log::line(QStringLiteral("❌ [下载任务数据库] 无法打开数据库: ") + e.localizedDescription());
    }
    if (database_) {
        // Reads get a connection of their own: in WAL a reader never waits for a writer's transaction, so a read
        // from the GUI thread is not held up behind the progress writes of six running downloads.
        try {
            reader_ = std::make_unique<SQLiteDatabase>(path);
            reader_->execute(QStringLiteral("PRAGMA query_only = 1"));
        } catch (const SQLiteError& e) {
            reader_.reset();
            Log::line(
                QStringLiteral("⚠️ [下载任务数据库] 无法打开只读连接，读取改走写入队列: ") +
                e.localizedDescription());
        }
    }
    if (database_)
        mirror_ = queryTasks(QStringLiteral("SELECT * FROM download_tasks ORDER BY created_at DESC"), {},
                             QStringLiteral("❌ [下载任务数据库] 查询任务失败: "));
}

DownloadTaskDatabaseService::~DownloadTaskDatabaseService() {
    // Writes still queued run first, while the database and the publishers they use are alive (their publications
    // are dropped): their completions read the task back through `database_`, which must not change under them.
    // Changes the file could not take get one last try.
    if (database_) {
        try {
            database_->read([this](SQLiteDatabase& db) {
                if (!writeUnsaved(db))
                    Log::line(QStringLiteral("❌ [下载任务数据库] 退出时仍有 %1 项更改未能写入").arg(unsaved_.size()));
            });
        } catch (const SQLiteError&) {
        }
    }
    database_.reset();
}

DownloadTaskDatabaseService& DownloadTaskDatabaseService::shared() {
    static std::mutex mutex;
    static DownloadTaskDatabaseService* instance = nullptr;
    std::lock_guard guard(mutex);
    if (!instance) {
        instance =
            new DownloadTaskDatabaseService(AppPaths::documentsDirectory() + QStringLiteral("/DownloadTasks.db"));
        SharedInstances::registerReset([] {
            std::lock_guard resetGuard(mutex);
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

void DownloadTaskDatabaseService::openSharedInBackground() {
    GlobalQueue::async([] { (void)shared(); });
}

std::optional<DownloadTask> DownloadTaskDatabaseService::taskFromRow(const SQLiteRow& row) {
    const auto id = row.text(QStringLiteral("id"));
    const auto videoId = row.integer(QStringLiteral("video_id"));
    const auto episodeId = row.integer(QStringLiteral("episode_id"));
    const auto episodeNumber = row.integer(QStringLiteral("episode_number"));
    const auto resolution = row.text(QStringLiteral("resolution"));
    const auto videoTitle = row.text(QStringLiteral("video_title"));
    const auto cover = row.text(QStringLiteral("cover_image_url"));
    const auto url = row.text(QStringLiteral("download_url"));
    const auto statusText = row.text(QStringLiteral("status"));
    const auto progress = row.real(QStringLiteral("progress"));
    const auto fileSize = row.integer(QStringLiteral("file_size"));
    const auto downloadedSize = row.integer(QStringLiteral("downloaded_size"));
    const auto totalSegments = row.integer(QStringLiteral("total_segments"));
    const auto downloadedSegments = row.integer(QStringLiteral("downloaded_segments"));
    const auto speed = row.real(QStringLiteral("download_speed"));
    const auto createdAt = row.real(QStringLiteral("created_at"));
    if (!id || !videoId || !episodeId || !episodeNumber || !resolution || !videoTitle || !cover || !url ||
        !statusText || !progress || !fileSize || !downloadedSize || !totalSegments || !downloadedSegments || !speed ||
        !createdAt)
        return std::nullopt;
    const auto status = DownloadTask::statusFromRawValue(*statusText);
    if (!status)
        return std::nullopt;
    DownloadTask task;
    task.id = *id;
    task.videoId = *videoId;
    task.episodeId = *episodeId;
    task.episodeNumber = *episodeNumber;
    task.resolution = *resolution;
    task.videoTitle = *videoTitle;
    task.coverImageURL = *cover;
    task.downloadURL = *url;
    task.status = *status;
    task.progress = *progress;
    task.localFilePath = row.text(QStringLiteral("local_file_path"));
    task.fileSize = *fileSize;
    task.downloadedSize = *downloadedSize;
    task.totalSegments = *totalSegments;
    task.downloadedSegments = *downloadedSegments;
    task.downloadSpeed = *speed;
    task.createdAt = dateFromSeconds(*createdAt);
    if (const auto completed = row.real(QStringLiteral("completed_at")))
        task.completedAt = dateFromSeconds(*completed);
    return task;
}

std::optional<QList<DownloadTask>> DownloadTaskDatabaseService::queryTasks(const QString& sql,
                                                                           const QVariantList& arguments,
                                                                           const QString& failureLine) const {
    if (!database_)
        return std::nullopt;
    try {
        return readFile([&](SQLiteDatabase& db) {
            QList<DownloadTask> tasks;
            for (const auto& row : db.fetchAll(sql, arguments))
                if (auto task = taskFromRow(row))
                    tasks.append(std::move(*task));
            return tasks;
        });
    } catch (const SQLiteError& e) {
        Log::line(failureLine + e.localizedDescription());
        return std::nullopt;
    }
}

std::optional<QList<DownloadTask>> DownloadTaskDatabaseService::unsavedView() const {
    std::lock_guard lock(mirrorLock_);
    if ((unsaved_.empty() && submittedUnwritten_ == 0) || !mirror_)
        return std::nullopt;
    return ownCopy(*mirror_);
}

template <typename F>
auto DownloadTaskDatabaseService::readFile(F&& body) const -> std::invoke_result_t<F&, SQLiteDatabase&> {
    if (!reader_)
        return database_->read(std::forward<F>(body));
    std::lock_guard lock(readerLock_);
    return body(*reader_);
}

void DownloadTaskDatabaseService::countSubmitted(int change) {
    std::lock_guard lock(mirrorLock_);
    submittedUnwritten_ += change;
}

QList<DownloadTask> DownloadTaskDatabaseService::fetchAllTasks() const {
    if (auto tasks = unsavedView())
        return *tasks;
    return queryTasks(QStringLiteral("SELECT * FROM download_tasks ORDER BY created_at DESC"), {},
                      QStringLiteral("❌ [下载任务数据库] 查询任务失败: "))
        .value_or(QList<DownloadTask>());
}

QList<DownloadTask> DownloadTaskDatabaseService::fetchActiveTasks() const {
    if (auto tasks = unsavedView()) {
        tasks->removeIf([](const DownloadTask& t) { return t.status == TaskStatus::completed; });
        return *tasks;
    }
    return queryTasks(
               QStringLiteral("SELECT * FROM download_tasks\nWHERE status IN (?, ?, ?, ?)\nORDER BY created_at DESC"),
               {QStringLiteral("downloading"), QStringLiteral("pending"), QStringLiteral("paused"),
                QStringLiteral("failed")},
               QStringLiteral("❌ [下载任务数据库] 查询下载中任务失败: "))
        .value_or(QList<DownloadTask>());
}

QList<DownloadGroup> DownloadTaskDatabaseService::fetchCompletedTasks() const {
    if (auto tasks = unsavedView()) {
        tasks->removeIf([](const DownloadTask& t) { return t.status != TaskStatus::completed; });
        return groupCompleted(*tasks);
    }
    return groupCompleted(
        queryTasks(QStringLiteral("SELECT * FROM download_tasks WHERE status = ? ORDER BY video_title "
                                  "ASC, episode_id ASC"),
                   {QStringLiteral("completed")}, QStringLiteral("❌ [下载任务数据库] 查询已完成任务失败: "))
            .value_or(QList<DownloadTask>()));
}

QList<DownloadGroup> DownloadTaskDatabaseService::groupCompleted(const QList<DownloadTask>& tasks) {
    QList<DownloadGroup> groups;
    QHash<qint64, qsizetype> indexOf;
    for (const auto& task : tasks) {
        auto it = indexOf.find(task.videoId);
        if (it == indexOf.end()) {
            it = indexOf.insert(task.videoId, groups.size());
            groups.append(DownloadGroup{task.videoId, task.videoTitle, task.coverImageURL, {}});
        }
        groups[*it].episodes.append(task);
    }
    for (auto& group : groups)
        std::stable_sort(group.episodes.begin(), group.episodes.end(),
                         [](const DownloadTask& a, const DownloadTask& b) { return a.episodeId < b.episodeId; });
    std::stable_sort(groups.begin(), groups.end(), [](const DownloadGroup& a, const DownloadGroup& b) {
        return a.videoTitle.normalized(QString::NormalizationForm_C).toUcs4() <
               b.videoTitle.normalized(QString::NormalizationForm_C).toUcs4();
    });
    return groups;
}

std::optional<DownloadTask> DownloadTaskDatabaseService::fetchTask(const QString& taskId) const {
    if (const auto unsaved = unsavedView()) {
        for (const auto& task : *unsaved)
            if (task.id == taskId)
                return task;
        return std::nullopt;
    }
    const auto tasks = queryTasks(QStringLiteral("SELECT * FROM download_tasks WHERE id = ?"), {taskId},
                                  QStringLiteral("❌ [下载任务数据库] 查询单个任务失败: "));
    if (!tasks || tasks->isEmpty())
        return std::nullopt;
    return tasks->first();
}

std::optional<QList<DownloadTask>> DownloadTaskDatabaseService::readAllTasks() const {
    std::lock_guard lock(mirrorLock_);
    if (!mirror_)
        return std::nullopt;
    return ownCopy(*mirror_);
}

void DownloadTaskDatabaseService::changeMirror(const std::function<void(QList<DownloadTask>&)>& change) {
    std::lock_guard lock(mirrorLock_);
    if (mirror_)
        change(*mirror_);
}

void DownloadTaskDatabaseService::reloadMirror() {
    auto tasks = queryTasks(QStringLiteral("SELECT * FROM download_tasks ORDER BY created_at DESC"), {},
                            QStringLiteral("❌ [下载任务数据库] 查询任务失败: "));
    std::lock_guard lock(mirrorLock_);
    if (!tasks)
        return;
    for (const auto& change : unsaved_)
        change.apply(*tasks);
    mirror_ = std::move(tasks);
}

void DownloadTaskDatabaseService::submit(Change change, std::function<void(Outcome)> done) {
    {
        std::lock_guard lock(mirrorLock_);
        if (mirror_)
            change.apply(*mirror_);
        ++submittedUnwritten_;
    }
    database_->async([this, change = std::move(change), done = std::move(done)](SQLiteDatabase& db) {
        auto outcome = Outcome::kept;
        std::optional<SQLiteError> error;
        // Behind changes still unsaved it waits its turn: written before them, it would be undone by them.
        if (writeUnsaved(db)) {
            error = tryWrite(db, change.write);
            outcome = error ? (mayGoInLater(*error) ? Outcome::kept : Outcome::dropped) : Outcome::written;
        }
        if (outcome == Outcome::kept) {
            if (error)
                Log::line(change.failureLine + error->localizedDescription());
            {
                std::lock_guard lock(mirrorLock_);
                unsaved_.push_back(change);
                --submittedUnwritten_;
            }
            scheduleUnsavedRetry();
        } else {
            countSubmitted(-1);
        }
        if (outcome == Outcome::dropped) {
            Log::line(change.failureLine + error->localizedDescription());
            reloadMirror();
        }
        if (outcome != Outcome::kept && change.settled)
            change.settled(outcome == Outcome::written);
        if (done)
            done(outcome);
    });
}

bool DownloadTaskDatabaseService::writeUnsaved(SQLiteDatabase& db) {
    for (;;) {
        std::optional<Change> first;
        {
            std::lock_guard lock(mirrorLock_);
            if (unsaved_.empty())
                return true;
            first = unsaved_.front();
        }
        const auto error = tryWrite(db, first->write);
        if (error && mayGoInLater(*error))
            return false;
        bool allSaved = false;
        {
            std::lock_guard lock(mirrorLock_);
            unsaved_.pop_front();
            allSaved = unsaved_.empty();
        }
        if (error) {
            // Refused for good: dropped, and the list again as the file and the changes still unsaved leave it.
            Log::line(first->failureLine + error->localizedDescription());
            reloadMirror();
        }
        if (first->settled)
            first->settled(!error);
        if (allSaved)
            Log::line(QStringLiteral("✅ [下载任务数据库] 未保存的更改已写入"));
    }
}

void DownloadTaskDatabaseService::scheduleUnsavedRetry() {
    {
        std::lock_guard lock(mirrorLock_);
        if (retryScheduled_)
            return;
        retryScheduled_ = true;
    }
    std::weak_ptr<int> alive = alive_;
    // Nothing else may write for a long while (every download stopped on the full disk): the changes are tried on
    // their own until they go in.
    MainQueue::after(unsavedRetryIntervalMs, [this, alive] {
        if (alive.expired())
            return;
        {
            std::lock_guard lock(mirrorLock_);
            retryScheduled_ = false;
        }
        database_->async([this](SQLiteDatabase& db) {
            if (!writeUnsaved(db))
                scheduleUnsavedRetry();
        });
    });
}

QList<DownloadTask> DownloadTaskDatabaseService::allTasks() const {
    return readAllTasks().value_or(QList<DownloadTask>());
}

bool DownloadTaskDatabaseService::count(const QString& sql, const QVariantList& arguments) const {
    if (!database_)
        return false;
    try {
        return readFile([&](SQLiteDatabase& db) {
            const auto row = db.fetchOne(sql, arguments);
            return row && row->integer(QStringLiteral("COUNT(*)")).value_or(0) > 0;
        });
    } catch (const SQLiteError& e) {
        Log::line(QStringLiteral("❌ [下载任务数据库] 检查任务失败: ") + e.localizedDescription());
        return false;
    }
}

bool DownloadTaskDatabaseService::isEpisodeQueuedOrDownloaded(qint64 videoId, qint64 episodeId,
                                                              const QString& resolution) const {
    if (unsavedView())
        return queuedOrDownloadedEpisodeIds(videoId, resolution).contains(episodeId);
    return count(QStringLiteral("SELECT COUNT(*) FROM download_tasks\nWHERE id = ? AND status IN (?, ?, ?)"),
                 {QStringLiteral("%1_%2_%3").arg(videoId).arg(episodeId).arg(resolution), QStringLiteral("completed"),
                  QStringLiteral("downloading"), QStringLiteral("pending")});
}

bool DownloadTaskDatabaseService::isEpisodeDownloaded(qint64 videoId, qint64 episodeId,
                                                      const QString& resolution) const {
    if (const auto tasks = unsavedView())
        return std::any_of(tasks->cbegin(), tasks->cend(), [&](const DownloadTask& t) {
            return t.videoId == videoId && t.episodeId == episodeId && t.resolution == resolution &&
                   t.status == TaskStatus::completed;
        });
    return count(QStringLiteral("SELECT COUNT(*) FROM download_tasks WHERE id = ? AND status = ?"),
                 {QStringLiteral("%1_%2_%3").arg(videoId).arg(episodeId).arg(resolution), QStringLiteral("completed")});
}

QSet<qint64> DownloadTaskDatabaseService::queuedOrDownloadedEpisodeIds(qint64 videoId,
                                                                       const QString& resolution) const {
    QSet<qint64> ids;
    std::lock_guard lock(mirrorLock_);
    if (!mirror_)
        return ids;
    for (const auto& task : *mirror_)
        if (task.videoId == videoId && task.resolution == resolution &&
            (task.status == TaskStatus::completed || task.status == TaskStatus::downloading ||
             task.status == TaskStatus::pending))
            ids.insert(task.episodeId);
    return ids;
}

std::optional<QString> DownloadTaskDatabaseService::localFileURL(const QString& taskId) const {
    const auto task = fetchTask(taskId);
    if (!task || task->status != TaskStatus::completed || !task->localFilePath)
        return std::nullopt;
    const auto path = DownloadPathManager::playlistPath(*task->localFilePath);
    if (!path || !QFileInfo(*path).isFile())
        return std::nullopt;
    return *path;
}

void DownloadTaskDatabaseService::publishList() const {
    std::weak_ptr<int> alive = alive_;
    MainQueue::async([this, alive] {
        if (alive.expired())
            return;
        tasks_.send(fetchAllTasks());
    });
}

void DownloadTaskDatabaseService::addTasks(const QList<DownloadTask>& tasks, std::function<void()> completion) {
    addTasks(tasks, [completion = std::move(completion)](AddTasksResult) {
        if (completion)
            completion();
    });
}

void DownloadTaskDatabaseService::addTasks(const QList<DownloadTask>& tasks,
                                           std::function<void(AddTasksResult)> completion) {
    std::weak_ptr<int> alive = alive_;
    auto finish = [this, alive, completion](std::optional<QList<DownloadTask>> list, AddTasksResult result) {
        MainQueue::async([this, alive, completion, list = std::move(list), result] {
            if (!alive.expired() && list)
                tasks_.send(*list);
            if (completion)
                completion(result);
        });
    };
    if (!database_) {
        finish(QList<DownloadTask>(), AddTasksResult{0, true});
        return;
    }
    countSubmitted(+1);
    changeMirror([&tasks](QList<DownloadTask>& mirror) {
        for (auto task : tasks) {
            if (std::any_of(mirror.cbegin(), mirror.cend(), [&](const DownloadTask& t) { return t.id == task.id; }))
                continue;
            if (!task.localFilePath)
                task.localFilePath =
                    DownloadPathManager::playlistRelativePath(task.videoId, task.episodeId, task.resolution);
            // The dates as the row keeps them, so the list and a read of the row agree.
            task.createdAt = dateFromSeconds(secondsSince1970(task.createdAt));
            if (task.completedAt)
                task.completedAt = dateFromSeconds(secondsSince1970(*task.completedAt));
            const auto at = std::find_if(mirror.begin(), mirror.end(),
                                         [&](const DownloadTask& t) { return t.createdAt < task.createdAt; });
            mirror.insert(at, task);
        }
    });
    // Counted inside the transaction; a failed write rolls every insert back, so it then counts for nothing.
    database_->async([this, tasks, finish](SQLiteDatabase& db) {
        int added = 0;
        auto insert = [&](SQLiteDatabase& connection) {
            added = 0;
            for (auto task : tasks) {
                const auto existing =
                    connection.fetchOne(QStringLiteral("SELECT COUNT(*) FROM download_tasks WHERE id = ?"), {task.id});
                if (existing && existing->integer(QStringLiteral("COUNT(*)")).value_or(0) >= 1) {
                    Log::line(QStringLiteral("⚠️ [下载任务数据库] 任务已存在，跳过: ") + task.id);
                    continue;
                }
                if (!task.localFilePath)
                    task.localFilePath =
                        DownloadPathManager::playlistRelativePath(task.videoId, task.episodeId, task.resolution);
                connection.execute(insertTask, rowValues(task));
                ++added;
                Log::line(QStringLiteral("✅ [下载任务数据库] 已添加任务: ") + task.id);
            }
        };
        // Changes still unsaved go first; while they cannot, neither can the new rows (the same disk refuses both).
        std::optional<SQLiteError> error;
        if (writeUnsaved(db))
            error = tryWrite(db, insert);
        else
            error = SQLiteError(SQLITE_FULL, QStringLiteral("earlier changes are not written yet"));
        countSubmitted(-1);
        if (error) {
            Log::line(QStringLiteral("❌ [下载任务数据库] 添加任务失败: ") + error->localizedDescription());
            reloadMirror();
            finish(std::nullopt, AddTasksResult{0, true});
            return;
        }
        finish(fetchAllTasks(), AddTasksResult{added, false});
    });
}

void DownloadTaskDatabaseService::updateStatus(const QString& taskId, DownloadTask::DownloadStatus status,
                                               std::function<void(bool)> stored) {
    if (!database_) {
        if (stored)
            MainQueue::async([stored] { stored(false); });
        return;
    }
    std::weak_ptr<int> alive = alive_;
    // One moment for the row and the list in memory.
    const double completedAt = secondsSince1970(QDateTime::currentDateTimeUtc());
    Change change;
    change.apply = [taskId, status, completedAt](QList<DownloadTask>& tasks) {
        forTask(tasks, taskId, [&](DownloadTask& task) {
            task.status = status;
            if (status == TaskStatus::completed) {
                task.completedAt = dateFromSeconds(completedAt);
                task.progress = 1.0;
            }
        });
    };
    change.write = [taskId, status, completedAt](SQLiteDatabase& db) {
        QStringList assignments{QStringLiteral("status = ?")};
        QVariantList values{DownloadTask::rawValue(status)};
        if (status == TaskStatus::completed) {
            assignments << QStringLiteral("completed_at = ?") << QStringLiteral("progress = ?");
            values << completedAt << 1.0;
        }
        values << taskId;
        db.execute(QStringLiteral("UPDATE download_tasks SET ") + assignments.join(QStringLiteral(", ")) +
                       QStringLiteral(" WHERE id = ?"),
                   values);
    };
    change.failureLine = QStringLiteral("❌ [下载任务数据库] 更新任务状态失败: ");
    if (stored)
        change.settled = [alive, stored = std::move(stored)](bool written) {
            MainQueue::async([alive, stored, written] {
                if (!alive.expired())
                    stored(written);
            });
        };
    submit(std::move(change), [this, alive, taskId](Outcome outcome) {
        // A change kept for later is what the list shows meanwhile, so the screens hear of it now.
        if (outcome == Outcome::dropped)
            return;
        const auto task = fetchTask(taskId);
        if (!task)
            return;
        MainQueue::async([this, alive, task] {
            if (alive.expired())
                return;
            taskUpdates_.send(*task);
            tasks_.send(fetchAllTasks());
        });
    });
}

void DownloadTaskDatabaseService::updateProgress(const QString& taskId, double progress, qint64 downloadedSegments,
                                                 qint64 totalSegments, qint64 downloadedBytes, double downloadSpeed) {
    if (!database_)
        return;
    Change change;
    change.apply = [=](QList<DownloadTask>& tasks) {
        forTask(tasks, taskId, [&](DownloadTask& task) {
            task.progress = progress;
            task.downloadedSegments = downloadedSegments;
            task.totalSegments = totalSegments;
            task.downloadedSize = downloadedBytes;
            task.downloadSpeed = downloadSpeed;
        });
    };
    change.write = [=](SQLiteDatabase& db) {
        db.execute(QStringLiteral("UPDATE download_tasks\nSET progress = ?, downloaded_segments = ?, total_segments = "
                                  "?, downloaded_size = ?, download_speed = ?\nWHERE id = ?"),
                   {progress, downloadedSegments, totalSegments, downloadedBytes, downloadSpeed, taskId});
    };
    change.failureLine = QStringLiteral("❌ [下载任务数据库] 更新任务进度失败: ");
    submit(std::move(change), [=](Outcome outcome) {
        if (outcome != Outcome::written)
            return;
        Log::line(
            QStringLiteral("💾 [下载任务数据库] 任务进度已持久化 - TaskId: %1, 进度: %2%, 分片: %3/%4, 大小: %5 字节")
                .arg(taskId, QString::asprintf("%.2f", progress * 100))
                .arg(downloadedSegments)
                .arg(totalSegments)
                .arg(downloadedBytes));
    });
}

void DownloadTaskDatabaseService::updateFileSize(const QString& taskId, qint64 fileSize) {
    if (!database_)
        return;
    Change change;
    change.apply = [=](QList<DownloadTask>& tasks) {
        forTask(tasks, taskId, [&](DownloadTask& task) { task.fileSize = fileSize; });
    };
    change.write = [=](SQLiteDatabase& db) {
        db.execute(QStringLiteral("UPDATE download_tasks SET file_size = ? WHERE id = ?"), {fileSize, taskId});
    };
    change.failureLine = QStringLiteral("❌ [下载任务数据库] 更新文件大小失败: ");
    submit(std::move(change));
}

void DownloadTaskDatabaseService::updateDownloadURL(const QString& taskId, const QString& url, qint64 fileSize) {
    if (!database_)
        return;
    Change change;
    change.apply = [=](QList<DownloadTask>& tasks) {
        forTask(tasks, taskId, [&](DownloadTask& task) {
            task.downloadURL = url;
            task.fileSize = fileSize;
        });
    };
    change.write = [=](SQLiteDatabase& db) {
        db.execute(QStringLiteral("UPDATE download_tasks SET download_url = ?, file_size = ? WHERE id = ?"),
                   {url, fileSize, taskId});
    };
    change.failureLine = QStringLiteral("❌ [下载任务数据库] 更新下载 URL 失败: ");
    submit(std::move(change));
}

void DownloadTaskDatabaseService::deleteTask(const QString& taskId) {
    if (!database_) {
        publishList();
        return;
    }
    Change change;
    change.apply = [taskId](QList<DownloadTask>& tasks) {
        tasks.removeIf([&](const DownloadTask& task) { return task.id == taskId; });
    };
    change.write = [taskId](SQLiteDatabase& db) {
        db.execute(QStringLiteral("DELETE FROM download_tasks WHERE id = ?"), {taskId});
        Log::line(QStringLiteral("✅ [下载任务数据库] 已删除任务: ") + taskId);
    };
    change.failureLine = QStringLiteral("❌ [下载任务数据库] 删除任务失败: ");
    submit(std::move(change), [this](Outcome outcome) {
        if (outcome != Outcome::dropped)
            publishList();
    });
}

} // namespace corvale
