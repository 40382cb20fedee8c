#include "Services/SearchHistoryManager.h"

#include "platform/core/UserDefaults.h"

#include <gtest/gtest.h>

using namespace corvale;

namespace {

QStringList numbered(int count) {
    QStringList list;
    for (int i = 0; i < count; ++i) {
        list << QStringLiteral("k%1").arg(i);
    }
    return list;
}

void store(const QVariant& value) {
    UserDefaults::standard().set(SearchHistoryManager::historyKey, value);
}

} // namespace

TEST(SearchHistoryManagerTest, RecordsTrimmedKeywordsNewestFirstWithoutRepeats) {
    auto& history = SearchHistoryManager::shared();
    struct Step {
        const char* name;
        QString add;
        QStringList expected;
    };
    const std::vector<Step> steps = {
        {"trimmed", QStringLiteral("  romance \n"), {QStringLiteral("romance")}},
        {"blank changes nothing", QStringLiteral(" \n\t "), {QStringLiteral("romance")}},
        {"newest first", QStringLiteral("revenge"), {QStringLiteral("revenge"), QStringLiteral("romance")}},
        {"a repeat moves to the front",
         QStringLiteral("romance"),
         {QStringLiteral("romance"), QStringLiteral("revenge")}},
        {"case makes another keyword",
         QStringLiteral("Romance"),
         {QStringLiteral("Romance"), QStringLiteral("romance"), QStringLiteral("revenge")}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        history.addSearch(step.add);
        EXPECT_EQ(history.history(), step.expected);
    }
    // Stored as an array of strings, so another reader of the defaults sees the same list.
    EXPECT_EQ(UserDefaults::standard().value(SearchHistoryManager::historyKey).toStringList(), steps.back().expected);
}

TEST(SearchHistoryManagerTest, KeepsTheNewestTwenty) {
    auto& history = SearchHistoryManager::shared();
    QStringList all = numbered(20);
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        history.addSearch(*it);
    }
    ASSERT_EQ(history.history(), all);
    history.addSearch(QStringLiteral("new"));
    const QStringList now = history.history();
    ASSERT_EQ(now.size(), 20);
    EXPECT_EQ(now.first(), QStringLiteral("new"));
    EXPECT_FALSE(now.contains(QStringLiteral("k19"))) << "the oldest entry falls off";
}

TEST(SearchHistoryManagerTest, RemovesOnlyAnExactEntry) {
    auto& history = SearchHistoryManager::shared();
    history.addSearch(QStringLiteral("b"));
    history.addSearch(QStringLiteral("a"));
    history.removeSearch(QStringLiteral(" a"));
    EXPECT_EQ(history.history(), (QStringList{QStringLiteral("a"), QStringLiteral("b")})) << "not trimmed";
    history.removeSearch(QStringLiteral("a"));
    history.removeSearch(QStringLiteral("b"));
    const QVariant stored = UserDefaults::standard().value(SearchHistoryManager::historyKey);
    EXPECT_TRUE(stored.isValid()) << "removing the last entry leaves an empty array, not a missing key";
    EXPECT_TRUE(history.history().isEmpty());
    history.clearHistory();
    EXPECT_FALSE(UserDefaults::standard().contains(SearchHistoryManager::historyKey));
}

TEST(SearchHistoryManagerTest, AForeignValueReadsAsNoHistory) {
    struct Case {
        const char* name;
        QVariant stored;
    };
    const std::vector<Case> cases = {
        {"an array with a number", QVariantList{QStringLiteral("a"), 3}},
        {"a text", QStringLiteral("a")},
        {"a map", QVariantMap{{QStringLiteral("a"), 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store(c.stored);
        auto& history = SearchHistoryManager::shared();
        EXPECT_TRUE(history.history().isEmpty());
        history.removeSearch(QStringLiteral("a"));
        EXPECT_EQ(UserDefaults::standard().value(SearchHistoryManager::historyKey), c.stored)
            << "removing from an unreadable list writes nothing";
        history.addSearch(QStringLiteral("x"));
        EXPECT_EQ(history.history(), QStringList{QStringLiteral("x")});
    }
}
