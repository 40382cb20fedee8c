/*
 * Keeps one process-wide set of hooks and hands out copies of it with the gaps filled. An
 * installed set replaces the former one whole, and hooks left empty stay empty in the store: they
 * get their defaults anew in each copy current() returns. A mutex guards the stored set only.
 */
#include "Services/CacheNeighbours.h"

#include "Services/DatabaseService.h"
#include "Services/Downloads/VideoDownloadManager.h"
#include "Services/SubtitleFileCacheService.h"
#include "platform/core/Log.h"
#include "platform/core/SharedInstances.h"

#include <mutex>

namespace corvale {

namespace {

std::mutex& cacheNeighboursMutex() {
    static std::mutex m;
    return m;
}

CacheNeighbours& installedNeighbours() {
    static CacheNeighbours hooks;
    return hooks;
}

void notWired(const char* what) {
    Log::line(QStringLiteral("ℹ️ [CacheService] 尚未接入，跳过: ") + QString::fromLatin1(what));
}

} // namespace

CacheNeighbours CacheNeighbours::current() {
    CacheNeighbours hooks;
    {
        // The lock covers just the copy. Callers run the hooks after it is released, so a hook may
        // itself call current() or install() without deadlock.
        std::lock_guard lock(cacheNeighboursMutex());
        hooks = installedNeighbours();
    }
    if (!hooks.clearAllTranslations)
        hooks.clearAllTranslations = [] { DatabaseService::shared().clearAllTranslations(); };
    if (!hooks.clearTranslatedSubtitleFiles)
        hooks.clearTranslatedSubtitleFiles = [] { SubtitleFileCacheService::shared().clearAll(); };
    if (!hooks.translatedSubtitleCacheSize)
        hooks.translatedSubtitleCacheSize = [] { return SubtitleFileCacheService::shared().cacheSize(); };
    if (!hooks.cleanupOrphanDownloads)
        hooks.cleanupOrphanDownloads = [] { return VideoDownloadManager::shared().cleanupOrphanDownloads(); };
    if (!hooks.imageDiskCacheSize)
        hooks.imageDiskCacheSize = [](std::function<void(qint64)> answer) {
            notWired("image disk cache size");
            answer(0);
        };
    return hooks;
}

void CacheNeighbours::install(CacheNeighbours hooks) {
    static std::once_flag registered;
    // Registered on the first install, before the mutex is taken. The reset calls install({})
    // again, which passes the spent once flag and empties every hook, bringing the defaults back.
    std::call_once(registered, [] { SharedInstances::registerReset([] { CacheNeighbours::install({}); }); });
    std::lock_guard lock(cacheNeighboursMutex());
    installedNeighbours() = std::move(hooks);
}

} // namespace corvale
