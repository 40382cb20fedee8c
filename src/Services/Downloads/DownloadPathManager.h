#pragma once

#include <QSet>
#include <QString>

#include <optional>

namespace corvale {

// The download tree under Documents:
//   Downloads/{taskId}.m3u8, Downloads/Segments/{taskId}/{n}.ts, key_{i}.key, cached.m3u8,
//   Subtitles/{taskId}/{lang}.srt
// Stateless; folders are created on demand by whoever resolves them. Called from the main thread, the downloaders'
// queues and the loopback server's threads. Task ids that do not have the shape DownloadTaskId writes never become
// paths: the functions taking one answer nothing or do nothing for them.
class DownloadPathManager final {
public:
    [[nodiscard]] static QString documentsDirectory();
    // Downloads, ensured.
    [[nodiscard]] static QString downloadsDirectory();
    // Downloads/Segments, ensured (Downloads first).
    [[nodiscard]] static QString segmentsDirectory();
    // Downloads/Segments/{taskId}, ensured; none for an invalid id.
    [[nodiscard]] static std::optional<QString> taskSegmentsDirectory(const QString& taskId);
    // Subtitles/{taskId}, ensured; none for an invalid id.
    [[nodiscard]] static std::optional<QString> taskSubtitlesDirectory(const QString& taskId);
    // Makes sure a folder stands at `path`; a file in the way is removed.
    static void ensureDirectory(const QString& path);

    [[nodiscard]] static QString playlistRelativePath(qint64 videoId, qint64 episodeId, const QString& resolution);
    // Documents joined with `relativePath`; the file need not exist.
    [[nodiscard]] static QString absolutePath(const QString& relativePath);
    // As absolutePath, but none when the result would lie outside the Downloads folder.
    [[nodiscard]] static std::optional<QString> playlistPath(const QString& relativePath);

    // Removes the task's segment folder, playlist and subtitle folder; true when every attempted removal worked.
    static bool deleteTaskFiles(qint64 videoId, qint64 episodeId, const QString& resolution);
    // Removes the task's ".ts" files, keeping its keys and cached.m3u8.
    static void deleteSegments(const QString& taskId);
    // Removes playlists, segment folders and subtitle folders of every task id not in `keep`; the number removed.
    static int cleanupOrphans(const QSet<QString>& keep);
    // Removes the defaults entries "subtitle_{videoId}_{episodeId}_{n}" for n = 0, 1, ... up to the first gap.
    static int clearLegacySubtitleCache(qint64 videoId, qint64 episodeId);
    // Removes a file or a folder with its contents; true when nothing stood there or the removal worked.
    static bool removeItemIfExists(const QString& path);
};

} // namespace corvale
