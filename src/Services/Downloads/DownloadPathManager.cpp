#include "Services/Downloads/DownloadPathManager.h"

#include "Services/Downloads/DownloadTaskId.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/core/UserDefaults.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace corvale {

namespace {

bool removePath(const QString& path, QString* error) {
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) {
        if (QDir(path).removeRecursively())
            return true;
    } else if (QFile::remove(path)) {
        return true;
    }
    if (error)
        *error = QStringLiteral("cannot remove %1").arg(path);
    return false;
}

bool exists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Removes the entries of `folder` that are folders named by a task id not in `keep`.
int removeOrphanFolders(const QString& folder, const QSet<QString>& keep, const QString& logPrefix) {
    int removed = 0;
    const QDir dir(folder);
    if (!dir.exists())
        return 0;
    const auto entries =
        dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const auto& entry : entries) {
        const auto name = entry.fileName();
        if (name.startsWith(QLatin1Char('.')) || !entry.isDir() || entry.isSymLink() || keep.contains(name))
            continue;
        if (DownloadPathManager::removeItemIfExists(entry.filePath())) {
            ++removed;
            Log::line(logPrefix + name);
        }
    }
    return removed;
}

} // namespace

QString DownloadPathManager::documentsDirectory() {
    return AppPaths::documentsDirectory();
}

QString DownloadPathManager::downloadsDirectory() {
    const auto path = documentsDirectory() + QStringLiteral("/Downloads");
    ensureDirectory(path);
    return path;
}

QString DownloadPathManager::segmentsDirectory() {
    const auto path = downloadsDirectory() + QStringLiteral("/Segments");
    ensureDirectory(path);
    return path;
}

std::optional<QString> DownloadPathManager::taskSegmentsDirectory(const QString& taskId) {
    if (!DownloadTaskId::isValid(taskId))
        return std::nullopt;
    const auto path = segmentsDirectory() + QLatin1Char('/') + taskId;
    ensureDirectory(path);
    return path;
}

std::optional<QString> DownloadPathManager::taskSubtitlesDirectory(const QString& taskId) {
    if (!DownloadTaskId::isValid(taskId))
        return std::nullopt;
    const auto path = documentsDirectory() + QStringLiteral("/Subtitles/") + taskId;
    ensureDirectory(path);
    return path;
}

void DownloadPathManager::ensureDirectory(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        return;
    if (exists(path)) {
        Log::line(QStringLiteral("⚠️ 路径是文件而不是目录，删除: ") + path);
        if (!QFile::remove(path))
            Log::line(QStringLiteral("❌ 删除文件失败: cannot remove ") + path);
    }
    if (QDir().mkpath(path)) {
        Log::line(QStringLiteral("✅ 已创建目录: ") + path);
        return;
    }
    Log::line(QStringLiteral("❌ 创建目录失败: ") + path + QStringLiteral(", 错误: cannot create folder"));
    const auto parent = QFileInfo(QDir::cleanPath(path)).absolutePath();
    if (parent == QDir::cleanPath(path) || parent == QDir::cleanPath(documentsDirectory()))
        return;
    // A file standing in the way higher up is removed by the same steps, then the creation is tried once more.
    ensureDirectory(parent);
    QDir().mkpath(path);
}

QString DownloadPathManager::playlistRelativePath(qint64 videoId, qint64 episodeId, const QString& resolution) {
    return QStringLiteral("Downloads/") + DownloadTaskId::make(videoId, episodeId, resolution) +
           QStringLiteral(".m3u8");
}

QString DownloadPathManager::absolutePath(const QString& relativePath) {
    return QDir(documentsDirectory()).filePath(relativePath);
}

std::optional<QString> DownloadPathManager::playlistPath(const QString& relativePath) {
    const auto downloads = QDir::cleanPath(documentsDirectory() + QStringLiteral("/Downloads"));
    const auto path = QDir::cleanPath(absolutePath(relativePath));
    if (!path.startsWith(downloads + QLatin1Char('/')) || !path.endsWith(QLatin1String(".m3u8")))
        return std::nullopt;
    return path;
}

bool DownloadPathManager::deleteTaskFiles(qint64 videoId, qint64 episodeId, const QString& resolution) {
    const auto taskId = DownloadTaskId::make(videoId, episodeId, resolution);
    // A label that is not a plain label could walk out of the download folders; such a task owns no files.
    if (!DownloadTaskId::isValid(taskId))
        return false;
    bool result = true;
    if (const auto segments = taskSegmentsDirectory(taskId); segments && exists(*segments))
        result = removeItemIfExists(*segments);
    const auto playlist = absolutePath(playlistRelativePath(videoId, episodeId, resolution));
    if (exists(playlist))
        result = removeItemIfExists(playlist) && result;
    if (const auto subtitles = taskSubtitlesDirectory(taskId); subtitles && exists(*subtitles))
        result = removeItemIfExists(*subtitles) && result;
    return result;
}

void DownloadPathManager::deleteSegments(const QString& taskId) {
    const auto folder = taskSegmentsDirectory(taskId);
    if (!folder || !QFileInfo(*folder).isDir())
        return;
    const QDir dir(*folder);
    const auto names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const auto& name : names) {
        if (!name.endsWith(QLatin1String(".ts")))
            continue;
        if (!QFile::remove(dir.filePath(name))) {
            Log::line(QStringLiteral("⚠️ 清理分片文件失败: cannot remove ") + dir.filePath(name));
            return;
        }
    }
}

int DownloadPathManager::cleanupOrphans(const QSet<QString>& keep) {
    int removed = 0;
    const QDir downloads(downloadsDirectory());
    const auto playlists = downloads.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const auto& entry : playlists) {
        const auto name = entry.fileName();
        if (!name.endsWith(QLatin1String(".m3u8")))
            continue;
        if (keep.contains(name.left(name.size() - 5)))
            continue;
        if (removeItemIfExists(entry.filePath())) {
            ++removed;
            Log::line(QStringLiteral("🗑️ [孤儿清理] 已删除无主 m3u8: ") + name);
        }
    }
    removed += removeOrphanFolders(segmentsDirectory(), keep,
                                   QStringLiteral("🗑️ [孤儿清理] 已删除无主分片目录: "));
    const auto subtitles = documentsDirectory() + QStringLiteral("/Subtitles");
    if (QFileInfo(subtitles).isDir())
        removed += removeOrphanFolders(subtitles, keep,
                                       QStringLiteral("🗑️ [孤儿清理] 已删除无主字幕目录: "));
    if (removed == 0)
        Log::line(QStringLiteral("ℹ️ [孤儿清理] 未发现无主下载文件"));
    else
        Log::line(QStringLiteral("✅ [孤儿清理] 共清理 %1 个无主下载相关条目").arg(removed));
    return removed;
}

int DownloadPathManager::clearLegacySubtitleCache(qint64 videoId, qint64 episodeId) {
    auto& defaults = UserDefaults::standard();
    int removed = 0;
    for (int n = 0;; ++n) {
        const auto key = QStringLiteral("subtitle_%1_%2_%3").arg(videoId).arg(episodeId).arg(n);
        if (!defaults.data(key))
            break;
        defaults.remove(key);
        ++removed;
    }
    if (removed > 0)
        Log::line(QStringLiteral("✅ 已清除 %1 个字幕缓存").arg(removed));
    return removed;
}

bool DownloadPathManager::removeItemIfExists(const QString& path) {
    if (!exists(path))
        return true;
    QString error;
    if (removePath(path, &error)) {
        Log::line(QStringLiteral("✅ 已删除: ") + path);
        return true;
    }
    Log::line(QStringLiteral("❌ 删除失败: ") + path + QStringLiteral(", 错误: ") + error);
    return false;
}

} // namespace corvale
