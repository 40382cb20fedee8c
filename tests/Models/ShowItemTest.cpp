#include "Models/ShowItem.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace corvale;
using test::dictionary;

TEST(ShowItemTest, OnlyAnIdFallsBackEverywhere) {
    const auto item = ShowItem::fromDictionary(dictionary(R"({"id":"42"})"));
    EXPECT_EQ(item.showId, 42);
    EXPECT_EQ(item.title, QStringLiteral("Unknown title"));
    EXPECT_TRUE(item.cover.isEmpty());
    EXPECT_FALSE(item.score || item.remark || item.year);
    EXPECT_EQ(item.subCnt, 0);
    EXPECT_TRUE(item.genres.isEmpty());
    EXPECT_EQ(ShowItem::fromDictionary({}).showId, 0);
}

TEST(ShowItemTest, ShowIdAcceptsWholeNumbersAndNumericTextOnly) {
    const struct {
        const char* json;
        qint64 id;
    } cases[] = {
        {R"({"id":42})", 42},
        {R"({"id":42.0})", 42},
        {R"({"id":"+42"})", 42},
        {R"({"id":"-7"})", -7},
        {R"({"id":"4x2"})", 0},
        {R"({"id":" 42"})", 0},
        {R"({"id":"42.0"})", 0},
        {R"({"id":42.5})", 0},
        {R"({"id":true})", 0},
        {R"({"id":""})", 0},
        {R"({"id":"+"})", 0},
        {R"({"id":null})", 0},
        {R"({"id":"99999999999999999999"})", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShowItem::fromDictionary(dictionary(c.json)).showId, c.id) << c.json;
}

TEST(ShowItemTest, TitleAndCoverFollowTheirPrecedence) {
    const struct {
        const char* json;
        const char* title;
        const char* cover;
    } cases[] = {
        {R"({"title":"","name":"N"})", "", ""},
        {R"({"name":"N","title":5})", "N", ""},
        {R"({"cover":"","poster_path":"/p.jpg"})", "Unknown title", ""},
        {R"({"poster_path":"/p.jpg","posters":[{"file_path":"/x","aspect_type":1}]})", "Unknown title", "/p.jpg"},
        {R"({"posters":[{"file_path":"/a","aspect_type":2},{"file_path":"/b","aspect_type":"1"}]})", "Unknown title",
         "/b"},
        {R"({"posters":[{"file_path":"/a","aspect_type":2},{"file_path":"","aspect_type":1}]})", "Unknown title", "/a"},
        {R"({"posters":[{},{"file_path":"/b","aspect_type":1}]})", "Unknown title", "/b"},
        {R"({"posters":[{"aspect_type":1}]})", "Unknown title", ""},
        {R"({"posters":[]})", "Unknown title", ""},
        {R"({"posters":[{"file_path":"/a"},"junk"]})", "Unknown title", ""},
    };
    for (const auto& c : cases) {
        const auto item = ShowItem::fromDictionary(dictionary(c.json));
        EXPECT_EQ(item.title, QString::fromUtf8(c.title)) << c.json;
        EXPECT_EQ(item.cover, QString::fromUtf8(c.cover)) << c.json;
    }
}

TEST(ShowItemTest, ScoreSubtitleCountAndYear) {
    const struct {
        const char* json;
        std::optional<QString> score;
        qint64 subCnt;
        std::optional<QString> year;
    } cases[] = {
        {R"({"score":8,"sub_cnt":3})", QStringLiteral("8"), 3, std::nullopt},
        {R"({"score":8.46,"sub_cnt":"3"})", QStringLiteral("8.5"), 0, std::nullopt},
        {R"({"score":"9.1 分"})", QStringLiteral("9.1 分"), 0, std::nullopt},
        {R"({"score":true})", std::nullopt, 0, std::nullopt},
        {R"({"classes":[{"name":"2019"}]})", std::nullopt, 0, QStringLiteral("2019")},
        {R"({"classes":[{"name":"Drama"},{"name":"2019"}]})", std::nullopt, 0, std::nullopt},
        {R"({"classes":[{"name":"1899"}]})", std::nullopt, 0, std::nullopt},
        {R"({"classes":[{"name":"2101"}]})", std::nullopt, 0, std::nullopt},
        {R"({"classes":[{"name":"+2020"}]})", std::nullopt, 0, QStringLiteral("+2020")},
        {R"({"classes":[{"name":2019}]})", std::nullopt, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto item = ShowItem::fromDictionary(dictionary(c.json));
        EXPECT_EQ(item.score, c.score) << c.json;
        EXPECT_EQ(item.subCnt, c.subCnt) << c.json;
        EXPECT_EQ(item.year, c.year) << c.json;
    }
}

TEST(ShowItemTest, GenresAreKeptAsReceived) {
    const auto item = ShowItem::fromDictionary(dictionary(R"({"genres":[{"id":1,"name":"Love"}],"remark":"New"})"));
    ASSERT_EQ(item.genres.size(), 1);
    EXPECT_EQ(item.genres.first().value(QStringLiteral("name")), QStringLiteral("Love"));
    EXPECT_EQ(item.remark, QStringLiteral("New"));
    EXPECT_TRUE(ShowItem::fromDictionary(dictionary(R"({"genres":[{"id":1},2]})")).genres.isEmpty());
}
