#pragma once

#include "Services/CacheStatistics.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace corvale {

class UserDefaults;

// The five-minute feed cache of the home and category tabs, in the defaults: each entry is the JSON bytes of a
// value and the time it was written, served while younger than 300 s. Also empties every cache for the settings
// screen and measures them. Main thread, except getCacheStatistics's measuring, which runs on a worker thread.
class CacheService : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CacheService)
public:
    static CacheService& shared();
    // `now` gives seconds since 1970 (tests move it).
    explicit CacheService(UserDefaults& userDefaults, std::function<double()> now = {}, QObject* parent = nullptr);

    static constexpr double cacheExpirationInterval = 300;

    [[nodiscard]] virtual std::optional<QVariantList> cachedBanners() const;
    virtual void clearFeaturedVideoPages();
    [[nodiscard]] virtual std::optional<QVariantList> cachedAssignedVideos() const;
    [[nodiscard]] virtual std::optional<QVariantMap> cachedCategoryFilterConfig() const;
    [[nodiscard]] virtual std::optional<QVariantList>
    cachedCategoryVideos(qint64 page, std::optional<qint64> sortId, const QList<qint64>& fieldIds,
                         std::optional<qint64> contentType = std::nullopt) const;
    virtual void clearCategoryVideoPages();
    virtual void clearAllCache();
    virtual void getCacheStatistics(std::function<void(CacheStatistics)> completion);
    [[nodiscard]] virtual qint64 dataCacheSize() const;

    void saveBanners(const QVariantList& banners);
    void saveAssignedVideos(const QVariantList& shows);
    void saveCategoryFilterConfig(const QVariantMap& reply);
    void saveCategoryVideos(const QVariantList& shows, qint64 page, std::optional<qint64> sortId,
                            const QList<qint64>& fieldIds, std::optional<qint64> contentType = std::nullopt);

    // "cache_category_videos_page_<page>_sort_<id or nil>_fields_<ids ascending, joined by _>", and "_type_<code>"
    // after it when a content type narrows the list: two lists that differ only in content type are different
    // lists. Without a content type the key is the one the home tab writes for a channel's first page.
    [[nodiscard]] static QString categoryVideosCacheKey(qint64 page, std::optional<qint64> sortId,
                                                        const QList<qint64>& fieldIds,
                                                        std::optional<qint64> contentType = std::nullopt);

private:
    UserDefaults& userDefaults_;
    std::function<double()> now_;

    void write(const QString& key, const QByteArray& json);
    [[nodiscard]] std::optional<QVariantList> readObjectArray(const QString& key) const;
    [[nodiscard]] bool isFresh(const QString& key) const;
};

} // namespace corvale
