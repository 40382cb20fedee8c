#pragma once

#include <QtGlobal>

#include <functional>

namespace corvale {

// What clearing and measuring the caches reaches beyond the feed cache: the translation store and the translated
// subtitle files, download files that belong to no task, and the image cache. Their owners install the real hooks
// at start-up (the image cache lives in the UI layer); the defaults are the app's own stores, and the image
// cache's placeholder measures 0 and says so in a log line.
struct CacheNeighbours {
    std::function<void()> clearAllTranslations;          // DatabaseService
    std::function<void()> clearTranslatedSubtitleFiles;  // SubtitleFileCacheService.clearAll
    std::function<qint64()> translatedSubtitleCacheSize; // SubtitleFileCacheService.cacheSize, on any thread
    std::function<int()> cleanupOrphanDownloads;         // VideoDownloadManager
    // The image cache's bytes on disk, answered asynchronously on any thread.
    std::function<void(std::function<void(qint64)>)> imageDiskCacheSize;

    // The installed hooks, every unset one replaced by its placeholder. Safe from any thread.
    [[nodiscard]] static CacheNeighbours current();
    static void install(CacheNeighbours hooks);
};

} // namespace corvale
