/*
 * Tests the translation cache in its database file: saving, looking up, expiry and clearing. Saves
 * and clears are queued, so a test calls waitForWrites() before relying on their effect. Age is
 * measured with a clock passed to the constructor, and the lifetime in days comes from the
 * installed SubtitleDependencies.
 */
#include "Services/DatabaseService.h"
#include "Services/SubtitleDependencies.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace corvale;

namespace {

// Copies the standard dependencies and replaces just the integer lookup, which answers for the
// lifetime key and gives nothing for other keys. The setting stays installed until the next call.
void setLifetimeDays(std::optional<qint64> days) {
    auto deps = SubtitleDependencies::standard();
    deps.configInt = [days](const QString& key) {
        return key == u"corvDescTranslationTTL" ? days : std::optional<qint64>();
    };
    SubtitleDependencies::install(deps);
}

} // namespace

TEST(DatabaseServiceTest, SaveLookUpReplaceAndClear) {
    DatabaseService db;
    EXPECT_TRUE(QFileInfo::exists(AppPaths::documentsDirectory() + QStringLiteral("/Corvale.db")));
    db.saveTranslation("12", "fr", "bonjour");
    db.waitForWrites();
    EXPECT_EQ(db.getTranslation("12", "fr"), QStringLiteral("bonjour"));
    // The language is part of the key, so a French text does not answer for German.
    EXPECT_FALSE(db.getTranslation("12", "de"));
    // Saving the same video and language again must replace the text, not leave two rows.
    db.saveTranslation("12", "fr", "salut");
    db.waitForWrites();
    EXPECT_EQ(db.getTranslation("12", "fr"), QStringLiteral("salut"));
    // Values are bound, never spliced: quotes and SQL in them are just text.
    db.saveTranslation("1'; DROP TABLE translation_cache; --", "fr", "x");
    db.waitForWrites();
    EXPECT_EQ(db.getTranslation("1'; DROP TABLE translation_cache; --", "fr"), QStringLiteral("x"));
    Log::Capture logs;
    db.clearAllTranslations();
    db.waitForWrites();
    EXPECT_FALSE(db.getTranslation("12", "fr"));
    EXPECT_TRUE(logs.contains(QStringLiteral("✅ [数据库] 已清除所有翻译缓存")));
}

// A missing, zero or negative setting means 365 days, while a positive one is used as it stands.
// The limit itself is already too old: with 7 days, an age of 6.99 is served and 7 is not.
TEST(DatabaseServiceTest, Lifetime) {
    struct Case {
        std::optional<qint64> days;
        double ageDays;
        bool served;
    };
    const Case cases[] = {
        {std::nullopt, 364, true}, {std::nullopt, 365, false},
        {0, 364.9, true},          {-3, 365, false},
        {7, 6.99, true},           {7, 7, false},
    };
    for (const auto& c : cases) {
        setLifetimeDays(c.days);
        double clock = 1'000'000'000;
        {
            // The service keeps a reference to the clock variable, which is why it lives in an
            // inner block and is destroyed first.
            DatabaseService db(QString(), [&clock] { return clock; });
            db.saveTranslation("v", "en", "text");
            db.waitForWrites();
            clock += c.ageDays * 86400;
            EXPECT_EQ(db.getTranslation("v", "en").has_value(), c.served) << c.ageDays;
            // Looking up an expired row queues its removal, which has to finish before the next
            // check.
            db.waitForWrites();
            // Turning the clock back makes the row fresh again. If it is still not found, it was
            // deleted and not merely passed over for its age.
            clock -= c.ageDays * 86400;
            // An expired row has been removed by now.
            EXPECT_EQ(db.getTranslation("v", "en").has_value(), c.served) << c.ageDays;
            db.clearAllTranslations();
        }
    }
}

TEST(DatabaseServiceTest, UnopenableFileMakesEverythingSilent) {
    const QString path = test::testHome() + QStringLiteral("/is-a-folder.db");
    // A folder at this path keeps the database from being opened as a file.
    QDir().mkpath(path);
    // The capture starts before the constructor, which is where the failure is logged.
    Log::Capture logs;
    DatabaseService db(path);
    EXPECT_FALSE(db.isOpen());
    EXPECT_TRUE(logs.contains(QStringLiteral("❌ [数据库] 无法打开数据库: ")));
    // Without an open database a save has no effect and a lookup finds nothing, so callers need no
    // check of their own.
    db.saveTranslation("1", "en", "x");
    EXPECT_FALSE(db.getTranslation("1", "en"));
}
