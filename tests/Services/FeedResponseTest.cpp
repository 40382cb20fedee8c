#include "Services/FeedResponse.h"

#include "Models/ShowItem.h"

#include <gtest/gtest.h>

#include <limits>

using namespace corvale;

TEST(FeedResponseTest, ListsAreObjectsUnderData) {
    const QVariantMap show{{QStringLiteral("id"), 1}};
    struct Case {
        const char* name;
        QVariant data;
        std::optional<int> count;
    };
    const std::vector<Case> cases = {
        {"a list", QVariantMap{{QStringLiteral("list"), QVariantList{show, show}}}, 2},
        {"an empty list", QVariantMap{{QStringLiteral("list"), QVariantList{}}}, 0},
        {"no list", QVariantMap{}, std::nullopt},
        {"a list that is not an array", QVariantMap{{QStringLiteral("list"), show}}, std::nullopt},
        {"an element that is not an object", QVariantMap{{QStringLiteral("list"), QVariantList{show, 3}}},
         std::nullopt},
        {"data that is not an object", QVariantList{show}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto list = FeedResponse::list({{QStringLiteral("data"), c.data}});
        ASSERT_EQ(list.has_value(), c.count.has_value());
        if (list) {
            EXPECT_EQ(list->size(), *c.count);
        }
    }
}

TEST(FeedResponseTest, IdsAreWholeNumbersOrDecimalText) {
    struct Case {
        const char* name;
        QVariant value;
        std::optional<qint64> id;
    };
    const std::vector<Case> cases = {
        {"integer", 42, 42},
        {"whole JSON number", 42.0, 42},
        {"digits", QStringLiteral("123"), 123},
        {"leading zeros", QStringLiteral("00042"), 42},
        {"signed", QStringLiteral("-7"), -7},
        {"a letter among digits", QStringLiteral("12a3"), std::nullopt},
        {"spaces", QStringLiteral(" 12"), std::nullopt},
        {"empty", QString(), std::nullopt},
        {"a lone sign", QStringLiteral("+"), std::nullopt},
        {"past 64 bits", QStringLiteral("99999999999999999999"), std::nullopt},
        {"a fraction", 4.5, std::nullopt},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {"a list", QVariantList{1}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FeedResponse::parseId(c.value), c.id);
    }
}

TEST(FeedResponseTest, DuplicatesAndShowsWithoutAnIdAreDropped) {
    const auto show = [](const QVariant& id, const char* name) {
        QVariantMap map{{QStringLiteral("name"), QString::fromLatin1(name)}};
        if (id.isValid()) {
            map.insert(QStringLiteral("id"), id);
        }
        return QVariant(map);
    };
    const QVariantList shows{show(1, "a"),
                             show(QStringLiteral("2"), "b"),
                             show(QStringLiteral("1"), "a again"),
                             show(QVariant(), "no id"),
                             show(QStringLiteral("x"), "bad id"),
                             show(3, "c")};
    QStringList names;
    for (const QVariant& entry : FeedResponse::deduplicateShows(shows)) {
        names << entry.toMap().value(QStringLiteral("name")).toString();
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));

    QList<ShowItem> items;
    for (const auto& [id, title] : {std::pair{7, "first"}, std::pair{8, "other"}, std::pair{7, "second"}}) {
        ShowItem item;
        item.showId = id;
        item.title = QString::fromLatin1(title);
        items << item;
    }
    const QList<ShowItem> unique = FeedResponse::uniqueByShowId(items);
    ASSERT_EQ(unique.size(), 2);
    EXPECT_EQ(unique[0].title, QStringLiteral("first"));
}

TEST(FeedResponseTest, OnlyWebAddressesAreFollowed) {
    for (const auto& [text, web] : std::vector<std::pair<QString, bool>>{
             {QStringLiteral("https://example.com/a"), true},
             {QStringLiteral("http://127.0.0.1:8080/p.png"), true},
             {QStringLiteral("file:///etc/passwd"), false},
             {QStringLiteral("javascript:alert(1)"), false},
             {QStringLiteral("https://"), false},
             {QStringLiteral("not a url"), false},
             {QString(), false},
         }) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(FeedResponse::isWebURL(text), web);
    }
}
