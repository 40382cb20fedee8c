/*
 * Stores feed replies as compact JSON in the defaults, each beside a timestamp under the same key
 * plus a suffix. Save methods go through write(); cached reads check the JSON's shape and then the
 * age through isFresh(), giving nullopt on any miss. Expired entries are not deleted by reading:
 * they stay until overwritten or cleared, and still count in the measured size. Clearing and
 * measuring also reach the stores behind CacheNeighbours.
 */
#include "Services/CacheService.h"

#include "Services/CacheNeighbours.h"
#include "platform/core/MainQueue.h"
#include "platform/core/SharedSlot.h"
#include "platform/core/UserDefaults.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <mutex>

namespace corvale {

namespace {

const QString kBanners = QStringLiteral("cache_featured_banners");
const QString kAssigned = QStringLiteral("cache_assigned_videos");
const QString kFilterConfig = QStringLiteral("cache_category_filter_config");
const QString kCategoryPrefix = QStringLiteral("cache_category_videos");
const QString kTimestampSuffix = QStringLiteral("_timestamp");

QString featuredPageKey(int n) {
    return QStringLiteral("cache_featured_videos_page_%1").arg(n);
}
QString featuredPageTimestampKey(int n) {
    return QStringLiteral("cache_featured_videos_timestamp_page_%1").arg(n);
}

QByteArray compact(const QJsonDocument& document) {
    return document.toJson(QJsonDocument::Compact);
}

} // namespace

CacheService& CacheService::shared() {
    return SharedSlot<CacheService>::get([] { return std::make_unique<CacheService>(UserDefaults::standard()); });
}

// With no clock passed in, the system clock is used, its milliseconds divided by 1000 so that
// fractions of a second are kept.
CacheService::CacheService(UserDefaults& userDefaults, std::function<double()> now, QObject* parent)
    : QObject(parent)
    , userDefaults_(userDefaults)
    , now_(now ? std::move(now) : [] { return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }) {}

QString CacheService::categoryVideosCacheKey(qint64 page, std::optional<qint64> sortId, const QList<qint64>& fieldIds,
                                             std::optional<qint64> contentType) {
    // Sorting a copy makes the key independent of the order in which filters were picked: page 1,
    // no sort, fields {7, 3} or {3, 7} both give
    // "cache_category_videos_page_1_sort_nil_fields_3_7". Duplicate ids are not merged, and no
    // fields at all leaves the key ending in "fields_".
    auto sorted = fieldIds;
    std::sort(sorted.begin(), sorted.end());
    QStringList ids;
    for (const auto id : sorted)
        ids << QString::number(id);
    QString key = QStringLiteral("cache_category_videos_page_%1_sort_%2_fields_%3")
                      .arg(page)
                      .arg(sortId ? QString::number(*sortId) : QStringLiteral("nil"))
                      .arg(ids.join(QLatin1Char('_')));
    if (contentType)
        key += QStringLiteral("_type_") + QString::number(*contentType);
    return key;
}

// Empty bytes leave the earlier entry and its timestamp untouched. An empty list is not empty
// bytes: it serializes to "[]", is stored, and later counts as a hit with no items.
void CacheService::write(const QString& key, const QByteArray& json) {
    if (json.isEmpty())
        return;
    userDefaults_.set(key, json);
    userDefaults_.set(key + kTimestampSuffix, now_());
}

// A missing timestamp reads as 0 and means stale, so a value without one is never served. The
// limit is exclusive: an entry written at 1000 is fresh at 1299.9 and stale at 1300.
bool CacheService::isFresh(const QString& key) const {
    const double written = userDefaults_.doubleValue(key + kTimestampSuffix).value_or(0);
    if (written <= 0)
        return false;
    return now_() - written < cacheExpirationInterval;
}

// Accepts the list whole or not at all: a single element that is not an object turns the entry
// into a miss, so callers can treat each item as a map. An empty array passes the check and comes
// back as an empty list, distinct from nullopt.
std::optional<QVariantList> CacheService::readObjectArray(const QString& key) const {
    const auto data = userDefaults_.data(key);
    if (!data)
        return std::nullopt;
    const auto document = QJsonDocument::fromJson(*data);
    if (!document.isArray())
        return std::nullopt;
    const auto array = document.array();
    if (!std::all_of(array.begin(), array.end(), [](const QJsonValue& v) { return v.isObject(); }))
        return std::nullopt;
    if (!isFresh(key))
        return std::nullopt;
    return array.toVariantList();
}

std::optional<QVariantList> CacheService::cachedBanners() const {
    return readObjectArray(kBanners);
}

std::optional<QVariantList> CacheService::cachedAssignedVideos() const {
    return readObjectArray(kAssigned);
}

std::optional<QVariantMap> CacheService::cachedCategoryFilterConfig() const {
    const auto data = userDefaults_.data(kFilterConfig);
    if (!data)
        return std::nullopt;
    const auto document = QJsonDocument::fromJson(*data);
    if (!document.isObject() || !isFresh(kFilterConfig))
        return std::nullopt;
    return document.object().toVariantMap();
}

std::optional<QVariantList> CacheService::cachedCategoryVideos(qint64 page, std::optional<qint64> sortId,
                                                               const QList<qint64>& fieldIds,
                                                               std::optional<qint64> contentType) const {
    return readObjectArray(categoryVideosCacheKey(page, sortId, fieldIds, contentType));
}

void CacheService::saveBanners(const QVariantList& banners) {
    write(kBanners, compact(QJsonDocument(QJsonArray::fromVariantList(banners))));
}

void CacheService::saveAssignedVideos(const QVariantList& shows) {
    write(kAssigned, compact(QJsonDocument(QJsonArray::fromVariantList(shows))));
}

void CacheService::saveCategoryFilterConfig(const QVariantMap& reply) {
    write(kFilterConfig, compact(QJsonDocument(QJsonObject::fromVariantMap(reply))));
}

void CacheService::saveCategoryVideos(const QVariantList& shows, qint64 page, std::optional<qint64> sortId,
                                      const QList<qint64>& fieldIds, std::optional<qint64> contentType) {
    write(categoryVideosCacheKey(page, sortId, fieldIds, contentType),
          compact(QJsonDocument(QJsonArray::fromVariantList(shows))));
}

// These timestamps carry the page number last, as in "cache_featured_videos_timestamp_page_3", so
// they need their own key function instead of the common suffix. Pages 1 to 10 are covered here
// and in dataCacheSize(); the two ranges must stay equal.
void CacheService::clearFeaturedVideoPages() {
    for (int n = 1; n <= 10; ++n) {
        userDefaults_.remove(featuredPageKey(n));
        userDefaults_.remove(featuredPageTimestampKey(n));
    }
}

// A timestamp key begins with its entry's key, so the prefix match removes both. The filter
// configuration starts with "cache_category_filter" and therefore survives this call.
void CacheService::clearCategoryVideoPages() {
    for (const auto& key : userDefaults_.allKeys())
        if (key.startsWith(kCategoryPrefix))
            userDefaults_.remove(key);
}

// Empties the feed entries first, then the neighbouring stores. The count returned by the orphan
// cleanup is dropped.
void CacheService::clearAllCache() {
    clearFeaturedVideoPages();
    clearCategoryVideoPages();
    for (const auto& key : {kBanners, kAssigned, kFilterConfig}) {
        userDefaults_.remove(key);
        userDefaults_.remove(key + kTimestampSuffix);
    }
    const auto neighbours = CacheNeighbours::current();
    neighbours.clearAllTranslations();
    neighbours.clearTranslatedSubtitleFiles();
    (void)neighbours.cleanupOrphanDownloads();
}

// Adds up the stored JSON only; key names and timestamps are left out. Absent entries count 0, and
// the translated subtitle files are added at the end.
qint64 CacheService::dataCacheSize() const {
    const auto bytes = [this](const QString& key) -> qint64 {
        const auto data = userDefaults_.data(key);
        return data ? data->size() : 0;
    };
    qint64 total = bytes(kBanners) + bytes(kAssigned) + bytes(kFilterConfig);
    for (int n = 1; n <= 10; ++n)
        total += bytes(featuredPageKey(n));
    // Category keys vary with page, sort and filters, so they are found by prefix; the suffix test
    // keeps their timestamps out of the sum.
    for (const auto& key : userDefaults_.allKeys())
        if (key.startsWith(kCategoryPrefix) && !key.endsWith(kTimestampSuffix))
            total += bytes(key);
    return total + CacheNeighbours::current().translatedSubtitleCacheSize();
}

// Works in three hops: the data size is measured off the main thread, the image hook then answers
// on whatever thread it likes, and the result is posted to the main queue. If the service is gone
// when the first hop starts, completion is not called. It also depends on the image hook giving
// its answer.
void CacheService::getCacheStatistics(std::function<void(CacheStatistics)> completion) {
    QPointer<CacheService> self(this);
    GlobalQueue::async([self, completion = std::move(completion)] {
        if (!self)
            return;
        const qint64 data = self->dataCacheSize();
        CacheNeighbours::current().imageDiskCacheSize([data, completion](qint64 imageBytes) {
            MainQueue::async([data, imageBytes, completion] {
                if (completion)
                    completion(CacheStatistics{data, 0, imageBytes});
            });
        });
    });
}

} // namespace corvale
