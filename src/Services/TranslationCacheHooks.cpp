#include "Services/TranslationCacheHooks.h"

#include "Services/CacheNeighbours.h"
#include "Services/DatabaseService.h"
#include "Services/SubtitleFileCacheService.h"

namespace corvale {

void TranslationCacheHooks::install() {
    auto hooks = CacheNeighbours::current();
    hooks.clearAllTranslations = [] { DatabaseService::shared().clearAllTranslations(); };
    hooks.clearTranslatedSubtitleFiles = [] { SubtitleFileCacheService::shared().clearAll(); };
    hooks.translatedSubtitleCacheSize = [] { return SubtitleFileCacheService::shared().cacheSize(); };
    CacheNeighbours::install(std::move(hooks));
}

} // namespace corvale
