/*
 * Pins down how strictly videos, sort options and category dimensions are read from keyed maps.
 * JSON literals pass through the dictionary helper into each type's decode, and accepted values
 * are encoded and decoded again to compare equal.
 */
#include "ModelTestSupport.h"
#include "Models/CategoryDimension.h"
#include "Models/SortOption.h"
#include "Models/Video.h"

#include <gtest/gtest.h>

using namespace corvale;
using test::dictionary;

TEST(KeyedRecordsTest, VideoRequiresTextIdAndLeavesAbsentOptionalsOut) {
    const auto video =
        Video::decode(dictionary(R"({"id":"7","title":"T","thumbnail":"/t.jpg","video_url":"","duration":30})"));
    ASSERT_TRUE(video);
    EXPECT_FALSE(video->category);
    // An unset optional leaves its key out of the map altogether.
    EXPECT_FALSE(video->encode().contains(QStringLiteral("category")));
    EXPECT_EQ(Video::decode(video->encode()), video);

    // Each entry breaks one rule: numeric id, textual duration, numeric category, absent
    // video_url. The empty video_url in the others is acceptable, since only a missing key is
    // refused.
    const char* failing[] = {
        R"({"id":7,"title":"T","thumbnail":"","video_url":"","duration":30})",
        R"({"id":"7","title":"T","thumbnail":"","video_url":"","duration":"30"})",
        R"({"id":"7","title":"T","thumbnail":"","video_url":"","duration":30,"category":3})",
        R"({"id":"7","title":"T","thumbnail":"","duration":30})",
    };
    for (const char* json : failing)
        EXPECT_FALSE(Video::decode(dictionary(json))) << json;
    // A null category counts as absent, whereas the 3 above is a wrong type and fails.
    EXPECT_TRUE(Video::decode(
        dictionary(R"({"id":"7","title":"T","thumbnail":"","video_url":"","duration":30,"category":null})")));
}

TEST(KeyedRecordsTest, SortOptionsAndDimensionsDecodeStrictly) {
    const auto sort = SortOption::decode(dictionary(R"({"id":1,"name":"Hot","type":2,"sort_method":"desc"})"));
    ASSERT_TRUE(sort);
    EXPECT_EQ(sort->type, 2);
    EXPECT_EQ(SortOption::decode(sort->encode()), sort);
    EXPECT_FALSE(SortOption::decode(dictionary(R"({"id":1,"name":"Hot","type":"2"})")));

    const auto dimension =
        CategoryDimension::decode(dictionary(R"({"class_id":3,"name":"Genre","list":[{"id":1,"name":"Love"}]})"));
    // The assertion stops the test early because the next lines dereference both the dimension and
    // its list.
    ASSERT_TRUE(dimension && dimension->list);
    EXPECT_EQ(dimension->list->first().name, QStringLiteral("Love"));
    EXPECT_EQ(CategoryDimension::decode(dimension->encode()), dimension);
    EXPECT_TRUE(CategoryDimension::decode(dictionary(R"({"class_id":3,"name":"Genre"})")));
    // The list may be missing, but one element without an id rejects the whole dimension instead
    // of being skipped.
    EXPECT_FALSE(CategoryDimension::decode(dictionary(R"({"class_id":3,"name":"Genre","list":[{"name":"x"}]})")));
}
