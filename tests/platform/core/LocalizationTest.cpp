#include "platform/core/Localization.h"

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
        {"zh-Hans-CN", "zh_CN"}, {"zh-Hans", "zh_CN"}, {"zh_cn", "zh_CN"},   {"zh", "zh_CN"}, {"en-US", "en"},
        {"en_US", "en"},         {"fr", "en"},         {"zh-Hant-TW", "en"}, {"", "en"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Localization::apply(QString::fromUtf8(c.code)), QString::fromUtf8(c.table)) << c.code;
        EXPECT_EQ(Localization::currentLanguage(), QString::fromUtf8(c.table));
    }
    Localization::apply(QStringLiteral("fr"));
    EXPECT_EQ(Localization::text("commonCancel"), QStringLiteral("Cancel"));
}

TEST_F(LocalizationTest, AnUnknownIdReadsAsItself) {
    Localization::apply(QStringLiteral("zh_CN"));
    EXPECT_EQ(Localization::text(QStringLiteral("noSuchTextId")), QStringLiteral("noSuchTextId"));
}
