#include "platform/core/Localization.h"

#include "Services/LanguageService.h"

#include <QGuiApplication>
#include <QSet>

#include <gtest/gtest.h>

using namespace corvale;

namespace {

// Leaves the process in English for the tests that follow.
class LocalizationTest : public testing::Test {
protected:
    void TearDown() override { Localization::apply(QStringLiteral("en")); }
};

} // namespace

TEST_F(LocalizationTest, TablesForEnglishAndSimplifiedChineseAreBuiltIn) {
    const auto languages = Localization::availableLanguages();
    EXPECT_TRUE(languages.contains(QStringLiteral("en")));
    EXPECT_TRUE(languages.contains(QStringLiteral("zh_CN")));
}

TEST_F(LocalizationTest, CommonTextsFollowTheAppliedLanguage) {
    struct Case {
        const char* id;
        const char* english;
        const char* chinese;
    };
    const std::vector<Case> cases{
        {"commonCancel", "Cancel", "取消"}, {"commonOK", "OK", "确定"},       {"commonConfirm", "Confirm", "确认"},
        {"commonDelete", "Delete", "删除"}, {"commonRetry", "Retry", "重试"}, {"commonDone", "Done", "完成"},
        {"commonError", "Error", "错误"},
    };
    EXPECT_EQ(Localization::apply(QStringLiteral("en")), QStringLiteral("en"));
    for (const auto& c : cases)
        EXPECT_EQ(Localization::text(c.id), QString::fromUtf8(c.english)) << c.id;
    EXPECT_EQ(Localization::apply(QStringLiteral("zh_CN")), QStringLiteral("zh_CN"));
    for (const auto& c : cases)
        EXPECT_EQ(Localization::text(c.id), QString::fromUtf8(c.chinese)) << c.id;
}

TEST_F(LocalizationTest, LanguageCodesOfEveryShapeFindTheirTable) {
    struct Case {
        const char* code;
        const char* table;
    };
    const std::vector<Case> cases{
        {"zh-Hans-CN", "zh_CN"}, {"zh-Hans", "zh_CN"}, {"zh_cn", "zh_CN"}, {"zh", "zh_CN"}, {"zh-Hant-TW", "zh_TW"},
        {"zh-Hant", "zh_TW"},    {"zh_HK", "zh_TW"},   {"en-US", "en"},    {"en_US", "en"}, {"fr", "fr"},
        {"ar_SA", "ar"},         {"pt-BR", "pt"},      {"sv-SE", "en"},    {"", "en"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Localization::apply(QString::fromUtf8(c.code)), QString::fromUtf8(c.table)) << c.code;
        EXPECT_EQ(Localization::currentLanguage(), QString::fromUtf8(c.table));
    }
    Localization::apply(QStringLiteral("sv"));
    EXPECT_EQ(Localization::text("commonCancel"), QStringLiteral("Cancel"));
}

TEST_F(LocalizationTest, EveryAppLanguageHasTablesOfItsOwn) {
    QSet<QString> tables;
    for (const auto& option : LanguageService::supportedLanguages()) {
        const auto table = Localization::apply(option.code);
        EXPECT_TRUE(option.code == QStringLiteral("en-US") || table != QStringLiteral("en"))
            << option.code.toStdString();
        EXPECT_NE(Localization::text("commonCancel"), QStringLiteral("commonCancel")) << option.code.toStdString();
        tables.insert(table);
    }
    EXPECT_EQ(tables.size(), LanguageService::supportedLanguages().size());
}

TEST_F(LocalizationTest, ATextTheLanguageLacksReadsInEnglish) {
    for (const char* code : {"de-DE", "ar-AR", "zh-Hans", "en-US"}) {
        Localization::apply(QString::fromUtf8(code));
        EXPECT_EQ(Localization::text("fallbackProbeEnglishOnly"), QStringLiteral("Only in English")) << code;
    }
    // The chosen language still wins over English where it has the text.
    Localization::apply(QStringLiteral("de-DE"));
    EXPECT_EQ(Localization::text("commonCancel"), QStringLiteral("Abbrechen"));
}

TEST_F(LocalizationTest, TheLayoutMirrorsForRightToLeftLanguages) {
    Localization::apply(QStringLiteral("ar-AR"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    Localization::apply(QStringLiteral("ja-JP"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    Localization::apply(QStringLiteral("ar_SA"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    Localization::apply(QStringLiteral("en"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

TEST_F(LocalizationTest, AnUnknownIdReadsAsItself) {
    Localization::apply(QStringLiteral("zh_CN"));
    EXPECT_EQ(Localization::text(QStringLiteral("noSuchTextId")), QStringLiteral("noSuchTextId"));
}

// A count reads in the applied language's own plural form: "1 Folge" and "2 Folgen", three Russian and Polish forms
// that turn on the last digits, six Arabic ones, one form in Japanese; English keeps its own two.
TEST_F(LocalizationTest, CountTextsTakeTheLanguagesPluralForm) {
    struct Case {
        const char* language;
        const char* id;
        int count;
        const char* text;
    };
    const std::vector<Case> cases{
        {"en-US", "videoDetailTotalEpisodes", 1, "1 episode"},
        {"en-US", "videoDetailTotalEpisodes", 2, "2 episodes"},
        {"en-US", "historyDeleteMultipleMessage", 3, "Delete these 3 entries from your watch history?"},
        {"de-DE", "videoDetailTotalEpisodes", 1, "1 Folge"},
        {"de-DE", "videoDetailEpisodeCount", 1, "1 Folge"},
        {"de-DE", "videoDetailEpisodeCount", 4, "4 Folgen"},
        {"fr-FR", "videoDetailTotalEpisodes", 0, "0 épisode"},
        {"ru-RU", "videoDetailTotalEpisodes", 1, "1 серия"},
        {"ru-RU", "videoDetailTotalEpisodes", 3, "3 серии"},
        {"ru-RU", "videoDetailTotalEpisodes", 11, "11 серий"},
        {"ru-RU", "videoDetailTotalEpisodes", 21, "21 серия"},
        {"pl-PL", "videoDetailTotalEpisodes", 22, "22 odcinki"},
        {"pl-PL", "videoDetailTotalEpisodes", 25, "25 odcinków"},
        {"uk-UA", "videoDetailTotalEpisodes", 12, "12 серій"},
        {"ar-AR", "videoDetailTotalEpisodes", 2, "2 حلقتان"},
        {"ar-AR", "videoDetailTotalEpisodes", 7, "7 حلقات"},
        {"ar-AR", "videoDetailTotalEpisodes", 40, "40 حلقة"},
        {"ja-JP", "videoDetailTotalEpisodes", 1, "全1話"},
        {"ja-JP", "videoDetailTotalEpisodes", 30, "全30話"},
    };
    for (const auto& c : cases) {
        Localization::apply(QString::fromUtf8(c.language));
        EXPECT_EQ(Localization::text(c.id, c.count), QString::fromUtf8(c.text)) << c.language << " " << c.count;
    }
}
