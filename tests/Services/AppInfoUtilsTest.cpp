#include "Services/AppInfoUtils.h"

#include <gtest/gtest.h>

using namespace corvale;

namespace {
struct Case {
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
    for (const auto& c :
         {Case{"zh-Hans_CN", "zh-Hans"}, Case{"pt-BR", "pt"}, Case{"_x", ""}, Case{"en", "en"}, Case{"EN_us", "EN"}})
        EXPECT_EQ(AppInfoUtils::baseLanguageCode(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
}

TEST(AppInfoUtilsTest, ApiLanguageCode) {
    for (const auto& c : {Case{"zh-Hans-CN", "zh_CN"}, Case{"zh-Hant-HK", "zh_TW"}, Case{"en-GB", "en_US"},
                          Case{"pt-BR", "pt_PT"}, Case{"en", "en_US"}, Case{"ja_JP", "ja_JP"}, Case{"en_us", "en_us"},
                          Case{"fil", "fil"}, Case{"sr-Latn", "sr-Latn"}, Case{"zh", "zh_CN"}, Case{"zh-Hans", "zh_CN"},
                          Case{"en-US", "en_US"}, Case{"ar-AR", "ar_AR"}})
        EXPECT_EQ(AppInfoUtils::apiLanguageCode(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
}

TEST(AppInfoUtilsTest, ChineseScriptVariant) {
    for (const auto& c :
         {Case{"zh_CN", "zh_cn"}, Case{"ZH-CN", "zh_cn"}, Case{"zh-Hans", "zh_cn"}, Case{"zh_CN_x", "zh_cn"},
          Case{"zh-Hant", "zh_tw"}, Case{"zh-TW-x", "zh_tw"}, Case{"zh-Hans-CN", "zh-hans-cn"}})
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
    for (const auto& c : {Case{"es-MX", "Español"}, Case{"sv", "sv"}, Case{"ar_SA", "العربية"}, Case{"zh", "简体中文"},
                          Case{"zh-Hant", "繁體中文"}, Case{"ms", "Malay"}})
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
    for (const auto& c :
         {Case{"pt_br", "pt_BR"}, Case{"zh_hant_tw", "zh_HANT_TW"}, Case{"pt-br", "pt-br"}, Case{"zh_", "zh_"}})
        EXPECT_EQ(AppInfoUtils::regionalLanguageCode(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected))
            << c.input;
    for (const auto& c : {Case{"zh_CN", "zh-Hans"}, Case{"zh_cn", "zh-Hans"}, Case{"ar_SA", "ar"}, Case{"en", "en"},
                          Case{"zh-Hans-CN", "zh"}, Case{"pt-BR", "pt"}, Case{"yue_HK", "yue"},
                          Case{"zh_TW", "zh-Hant"}, Case{"abcd_EF", "abcd_EF"}})
        EXPECT_EQ(AppInfoUtils::translatorLanguageCode(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected))
            << c.input;
}
