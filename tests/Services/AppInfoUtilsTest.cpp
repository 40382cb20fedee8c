#include "Services/AppInfoUtils.h"

#include <gtest/gtest.h>

using namespace corvale;

namespace {
struct InfoCase {
    const char* input;
    const char* expected;
};
} // namespace

TEST(AppInfoUtilsTest, TablesHaveTheirSizes) {
    EXPECT_EQ(AppInfoUtils::apiLanguageCodes().size(), 21);
    EXPECT_EQ(AppInfoUtils::translatorLanguageCodes().size(), 22);
    EXPECT_EQ(AppInfoUtils::languageDisplayNames().size(), 44);
    EXPECT_EQ(AppInfoUtils::translationTargetCodes().size(), 18);
}

TEST(AppInfoUtilsTest, BaseLanguageCode) {
    for (const auto& c : {InfoCase{"zh-Hans_CN", "zh-Hans"}, InfoCase{"pt-BR", "pt"}, InfoCase{"_x", ""},
                          InfoCase{"en", "en"}, InfoCase{"EN_us", "EN"}})
        EXPECT_EQ(AppInfoUtils::baseLanguageCode(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
}

TEST(AppInfoUtilsTest, ApiLanguageCode) {
    for (const auto& c :
         {InfoCase{"zh-Hans-CN", "zh_CN"}, InfoCase{"zh-Hant-HK", "zh_TW"}, InfoCase{"en-GB", "en_US"},
          InfoCase{"pt-BR", "pt_PT"}, InfoCase{"en", "en_US"}, InfoCase{"ja_JP", "ja_JP"}, InfoCase{"en_us", "en_us"},
          InfoCase{"fil", "fil"}, InfoCase{"sr-Latn", "sr-Latn"}, InfoCase{"zh", "zh_CN"}, InfoCase{"zh-Hans", "zh_CN"},
          InfoCase{"en-US", "en_US"}, InfoCase{"ar-AR", "ar_AR"}})
        EXPECT_EQ(AppInfoUtils::apiLanguageCode(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
}

TEST(AppInfoUtilsTest, ChineseScriptVariant) {
    for (const auto& c : {InfoCase{"zh_CN", "zh_cn"}, InfoCase{"ZH-CN", "zh_cn"}, InfoCase{"zh-Hans", "zh_cn"},
                          InfoCase{"zh_CN_x", "zh_cn"}, InfoCase{"zh-Hant", "zh_tw"}, InfoCase{"zh-TW-x", "zh_tw"},
                          InfoCase{"zh-Hans-CN", "zh-hans-cn"}})
        EXPECT_EQ(AppInfoUtils::chineseScriptVariant(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected))
            << c.input;
}

TEST(AppInfoUtilsTest, IsSameLanguage) {
    struct Pair {
        const char* a;
        const char* b;
        bool same;
    };
    for (const auto& c : {Pair{"zh-Hans-CN", "zh_CN", true}, Pair{"zh-Hant", "zh_TW", true},
                          Pair{"pt-BR", "pt_PT", true}, Pair{"fil", "fil-PH", true}, Pair{"zh-Hans", "zh-Hant", false},
                          Pair{"zh-yue", "zh-min", false}, Pair{"en", "ja", false}, Pair{"EN_us", "en", true}})
        EXPECT_EQ(AppInfoUtils::isSameLanguage(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.same)
            << c.a << " / " << c.b;
}

TEST(AppInfoUtilsTest, DisplayName) {
    for (const auto& c : {InfoCase{"es-MX", "Español"}, InfoCase{"sv", "sv"}, InfoCase{"ar_SA", "العربية"},
                          InfoCase{"zh", "简体中文"}, InfoCase{"zh-Hant", "繁體中文"}, InfoCase{"ms", "Bahasa Melayu"}})
        EXPECT_EQ(AppInfoUtils::displayName(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
}

TEST(AppInfoUtilsTest, TranslationTargetsLeaveOutExistingLanguages) {
    const auto all = AppInfoUtils::translationTargetLanguages({});
    ASSERT_EQ(all.size(), 18);
    EXPECT_EQ(all[0], qMakePair(QStringLiteral("en_US"), QStringLiteral("English")));
    EXPECT_EQ(all[1], qMakePair(QStringLiteral("zh_CN"), QStringLiteral("简体中文")));

    const auto some = AppInfoUtils::translationTargetLanguages({QStringLiteral("en"), QStringLiteral("zh_TW")});
    EXPECT_EQ(some.size(), 16);
    QStringList codes;
    for (const auto& p : some)
        codes << p.first;
    EXPECT_FALSE(codes.contains(QStringLiteral("en_US")));
    EXPECT_FALSE(codes.contains(QStringLiteral("zh_TW")));
    EXPECT_TRUE(codes.contains(QStringLiteral("zh_CN")));
}

TEST(AppInfoUtilsTest, RegionalAndTranslatorCodes) {
    for (const auto& c : {InfoCase{"pt_br", "pt_BR"}, InfoCase{"zh_hant_tw", "zh_HANT_TW"}, InfoCase{"pt-br", "pt-br"},
                          InfoCase{"zh_", "zh_"}})
        EXPECT_EQ(AppInfoUtils::regionalLanguageCode(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected))
            << c.input;
    for (const auto& c : {InfoCase{"zh_CN", "zh-Hans"}, InfoCase{"zh_cn", "zh-Hans"}, InfoCase{"ar_SA", "ar"},
                          InfoCase{"en", "en"}, InfoCase{"zh-Hans-CN", "zh"}, InfoCase{"pt-BR", "pt"},
                          InfoCase{"yue_HK", "yue"}, InfoCase{"zh_TW", "zh-Hant"}, InfoCase{"abcd_EF", "abcd_EF"}})
        EXPECT_EQ(AppInfoUtils::translatorLanguageCode(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected))
            << c.input;
}
