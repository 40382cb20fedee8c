/*
 * Drives CacheService over the shared UserDefaults with a clock that moves only when a test
 * changes it, so entries age without waiting. Values go in through the save methods, or straight
 * into the defaults where a test needs a malformed or partial entry, and come back as optionals
 * that are empty when the entry is unusable. Installed CacheNeighbours hooks take the place of the
 * other caches: they note their calls in a list and report fixed sizes. Size and emptiness checks
 * look at the whole store, so they hold only if no other cache entries were there beforehand.
 */
#include "Services/CacheService.h"
#include "Services/CacheNeighbours.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/core/UserDefaults.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace corvale;

namespace {

// Ids start at 1 and names at S0, so shows(2) gives {1, S0} and {2, S1}. Tests mostly tell lists
// apart by their length.
QVariantList shows(int n) {
    QVariantList list;
    for (int i = 0; i < n; ++i)
        list << QVariantMap{{QStringLiteral("id"), i + 1}, {QStringLiteral("name"), QStringLiteral("S%1").arg(i)}};
    return list;
}

struct CacheServiceTest : testing::Test {
    UserDefaults& defaults = UserDefaults::standard();
    double now = 1'800'000'000;
    // The clock lambda reads the member at each call, so changing it in a test takes effect on the
    // next lookup.
    CacheService cache{defaults, [this] { return now; }};
    QStringList calls;

    // The hooks are installed as one set before each test, because some tests replace them with an
    // empty set.
    void SetUp() override {
        CacheNeighbours hooks;
        hooks.clearAllTranslations = [this] { calls << QStringLiteral("translations"); };
        hooks.clearTranslatedSubtitleFiles = [this] { calls << QStringLiteral("subtitles"); };
        // A fixed 1000 makes this hook's share easy to see in the total of dataCacheSize().
        hooks.translatedSubtitleCacheSize = [] { return qint64(1000); };
        hooks.cleanupOrphanDownloads = [this] {
            calls << QStringLiteral("orphans");
            return 2;
        };
        // The answer is given at once, on whichever thread asks; delivery on the main thread is
        // therefore up to the service.
        hooks.imageDiskCacheSize = [](std::function<void(qint64)> answer) { answer(4096); };
        CacheNeighbours::install(hooks);
    }
};

} // namespace

TEST_F(CacheServiceTest, EntriesAreServedForLessThanFiveMinutes) {
    cache.saveBanners(shows(2));
    EXPECT_EQ(cache.cachedBanners()->size(), 2);
    now += 299;
    EXPECT_TRUE(cache.cachedBanners());
    // The age is now exactly 300 seconds, the first one refused; 299 was still served.
    now += 1;
    EXPECT_FALSE(cache.cachedBanners());
    EXPECT_TRUE(defaults.contains(QStringLiteral("cache_featured_banners"))); // an expired entry stays stored
    // 300 - 1000 puts the clock 700 seconds before the save. The lookup succeeds again only
    // because the expired read left the entry in place.
    now -= 1000; // written in the future: a negative age is served
    EXPECT_TRUE(cache.cachedBanners());
}

TEST_F(CacheServiceTest, EntriesWithoutAUsableTimestampOrShapeAreAbsent) {
    // Written directly, since the save method would also have stored a timestamp.
    defaults.set(QStringLiteral("cache_assigned_videos"), QByteArray(R"([{"id":1}])"));
    EXPECT_FALSE(cache.cachedAssignedVideos()); // no timestamp
    // With the clock at 1,800,000,000, an entry stamped 0 is also far beyond the five minutes.
    defaults.set(QStringLiteral("cache_assigned_videos_timestamp"), 0.0);
    EXPECT_FALSE(cache.cachedAssignedVideos());
    // From here on the timestamp is good, so the refusals below come from the stored bytes alone.
    defaults.set(QStringLiteral("cache_assigned_videos_timestamp"), now);
    EXPECT_TRUE(cache.cachedAssignedVideos());
    defaults.set(QStringLiteral("cache_assigned_videos"), QByteArray(R"([{"id":1},3])"));
    EXPECT_FALSE(cache.cachedAssignedVideos()); // one element is not an object
    defaults.set(QStringLiteral("cache_assigned_videos"), QByteArray("{corrupt"));
    EXPECT_FALSE(cache.cachedAssignedVideos());

    // The filter configuration is a dictionary rather than a list, and its string value must
    // survive storage unchanged.
    cache.saveCategoryFilterConfig({{QStringLiteral("code"), QStringLiteral("100000")}});
    EXPECT_EQ(cache.cachedCategoryFilterConfig()->value(QStringLiteral("code")), QStringLiteral("100000"));
}

// The field ids are sorted before they are joined, so {12, 5} and {5, 12} both end in 5_12 and
// share one entry. A missing sort is spelled nil, which keeps it apart from sort 0.
TEST_F(CacheServiceTest, CategoryPageKeys) {
    EXPECT_EQ(CacheService::categoryVideosCacheKey(2, 3, {12, 5}),
              QStringLiteral("cache_category_videos_page_2_sort_3_fields_5_12"));
    EXPECT_EQ(CacheService::categoryVideosCacheKey(2, 3, {5, 12}), CacheService::categoryVideosCacheKey(2, 3, {12, 5}));
    EXPECT_EQ(CacheService::categoryVideosCacheKey(1, std::nullopt, {}),
              QStringLiteral("cache_category_videos_page_1_sort_nil_fields_"));
    EXPECT_NE(CacheService::categoryVideosCacheKey(1, std::nullopt, {}),
              CacheService::categoryVideosCacheKey(1, 0, {}));

    cache.saveCategoryVideos({}, 1, std::nullopt, {}); // an empty page is cached too
    // An empty optional would not equal an empty list, so this also proves that the page was
    // found.
    EXPECT_EQ(cache.cachedCategoryVideos(1, std::nullopt, {}), QVariantList());
}

// A content type adds a suffix such as _type_5 to the key.
TEST_F(CacheServiceTest, ContentTypeKeepsCategoryPagesApart) {
    EXPECT_EQ(CacheService::categoryVideosCacheKey(1, 3, {12, 5}, 5),
              QStringLiteral("cache_category_videos_page_1_sort_3_fields_5_12_type_5"));
    // The list of dramas and the list of films under otherwise equal filters are two entries.
    cache.saveCategoryVideos(shows(2), 1, std::nullopt, {}, 1);
    cache.saveCategoryVideos(shows(3), 1, std::nullopt, {}, 5);
    EXPECT_EQ(cache.cachedCategoryVideos(1, std::nullopt, {}, 1)->size(), 2);
    EXPECT_EQ(cache.cachedCategoryVideos(1, std::nullopt, {}, 5)->size(), 3);
    // A lookup without a type does not fall back to a typed page.
    EXPECT_FALSE(cache.cachedCategoryVideos(1, std::nullopt, {}));
    // Typed pages go with the other category pages.
    cache.clearCategoryVideoPages();
    EXPECT_FALSE(cache.cachedCategoryVideos(1, std::nullopt, {}, 5));
}

TEST_F(CacheServiceTest, ClearingCategoryPagesLeavesTheFilterConfiguration) {
    cache.saveCategoryVideos(shows(1), 1, 2, {3});
    cache.saveCategoryFilterConfig({{QStringLiteral("data"), QVariantMap()}});
    cache.clearCategoryVideoPages();
    // The value and its timestamp are checked in the store itself: a lookup fails when either is
    // gone and would hide a leftover.
    EXPECT_FALSE(defaults.contains(CacheService::categoryVideosCacheKey(1, 2, {3})));
    EXPECT_FALSE(defaults.contains(CacheService::categoryVideosCacheKey(1, 2, {3}) + QStringLiteral("_timestamp")));
    EXPECT_TRUE(cache.cachedCategoryFilterConfig());
}

TEST_F(CacheServiceTest, DataSizeCountsEachValueOnceAndNoTimestamp) {
    cache.saveBanners(shows(1));
    cache.saveAssignedVideos(shows(2));
    cache.saveCategoryVideos(shows(3), 1, std::nullopt, {});
    // No timestamp goes with this page, yet its five bytes count towards the size.
    defaults.set(QStringLiteral("cache_featured_videos_page_4"), QByteArray("12345"));
    // The stored bytes are measured, so the sum does not depend on how the JSON is laid out. 5 is
    // the length of "12345" and 1000 comes from the subtitle hook.
    const qint64 expected = defaults.data(QStringLiteral("cache_featured_banners"))->size() +
                            defaults.data(QStringLiteral("cache_assigned_videos"))->size() +
                            defaults.data(CacheService::categoryVideosCacheKey(1, std::nullopt, {}))->size() + 5 + 1000;
    EXPECT_EQ(cache.dataCacheSize(), expected);
}

TEST_F(CacheServiceTest, ClearAllEmptiesEverythingAndReachesTheNeighboursInOrder) {
    cache.saveBanners(shows(1));
    cache.saveAssignedVideos(shows(1));
    cache.saveCategoryFilterConfig({});
    cache.saveCategoryVideos(shows(1), 1, std::nullopt, {});
    // Has no timestamp and is not read back below; the key scan at the end shows that it went too.
    defaults.set(QStringLiteral("cache_featured_videos_page_10"), QByteArray("x"));
    cache.clearAllCache();
    EXPECT_FALSE(cache.cachedBanners());
    EXPECT_FALSE(cache.cachedAssignedVideos());
    EXPECT_FALSE(cache.cachedCategoryFilterConfig());
    EXPECT_FALSE(cache.cachedCategoryVideos(1, std::nullopt, {}));
    // The comparison covers order and count: each neighbour is reached once, translations first.
    EXPECT_EQ(calls, (QStringList{"translations", "subtitles", "orphans"}));
    // Without hooks the fixed 1000 drops out, so the size must come down to 0.
    CacheNeighbours::install({});
    EXPECT_EQ(cache.dataCacheSize(), 0);
    EXPECT_TRUE(defaults.allKeys().filter(QStringLiteral("cache_")).isEmpty());
}

TEST_F(CacheServiceTest, StatisticsArriveOnTheMainThread) {
    cache.saveBanners(shows(1));
    std::optional<CacheStatistics> stats;
    bool onMain = false;
    // The thread is noted before the result is set, because the wait below ends as soon as the
    // result is there. The captured locals must outlive the callback, which is why the test waits.
    cache.getCacheStatistics([&](CacheStatistics s) {
        onMain = MainQueue::isMainThread();
        stats = s;
    });
    // Has to be an ASSERT: going on without a result would read an empty optional.
    ASSERT_TRUE(test::waitFor([&] { return stats.has_value(); }));
    EXPECT_TRUE(onMain);
    EXPECT_EQ(stats->dataCacheSize, cache.dataCacheSize());
    EXPECT_EQ(stats->imageMemoryCacheSize, 0);
    EXPECT_EQ(stats->imageDiskCacheSize, 4096);
}

// With no hook to ask, the statistics must still arrive, with a size of 0 and a log entry, rather
// than leave the caller waiting.
TEST_F(CacheServiceTest, UnwiredImageCacheMeasuresZero) {
    CacheNeighbours::install({});
    Log::Capture log;
    std::optional<CacheStatistics> stats;
    cache.getCacheStatistics([&](CacheStatistics s) { stats = s; });
    ASSERT_TRUE(test::waitFor([&] { return stats.has_value(); }));
    EXPECT_EQ(stats->imageDiskCacheSize, 0);
    EXPECT_TRUE(log.contains(QStringLiteral("image disk cache size")));
}
