#pragma once

#include <QtGlobal>

namespace corvale {

// What the caches hold, in bytes, for the size shown next to the settings screen's clear-cache action.
struct CacheStatistics {
    qint64 dataCacheSize = 0;
    qint64 imageMemoryCacheSize = 0; // always 0
    qint64 imageDiskCacheSize = 0;
};

} // namespace corvale
