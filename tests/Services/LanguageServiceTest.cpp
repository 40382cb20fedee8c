#include "Services/LanguageService.h"
#include "Services/AppInfoUtils.h"
#include "platform/core/Locale.h"
#include "platform/core/UserDefaults.h"

#include <gtest/gtest.h>

using namespace corvale;

TEST(LanguageServiceTest, SupportedLanguagesInMenuOrder) {
    const auto& options = LanguageService::supportedLanguages();
    ASSERT_EQ(options.size(), 21);
    EXPECT_EQ(options.first().code, QStringLiteral("en-US"));
    EXPECT_EQ(options[10].nativeName, QStringLiteral("Bahasa Melayu"));
    EXPECT_EQ(options.last().code, QStringLiteral("zh-Hant"));
}

TEST(LanguageServiceTest, CurrentOptionMatchesByServerCode) {
    auto& service = LanguageService::shared();
    auto& defaults = UserDefaults::standard();
    EXPECT_FALSE(service.currentLanguageOption());
    for (const auto& [saved, expected] : {std::pair{QStringLiteral("zh-Hant"), QStringLiteral("zh-Hant")},
                                          std::pair{QStringLiteral("en-GB"), QStringLiteral("en-US")},
                                          std::pair{QStringLiteral("pt-BR"), QStringLiteral("pt-PT")}}) {
        defaults.set(service.languageKey, saved);
        ASSERT_TRUE(service.currentLanguageOption()) << saved.toStdString();
        EXPECT_EQ(service.currentLanguageOption()->code, expected);
    }
    defaults.set(service.languageKey, QStringLiteral("sv-SE"));
    EXPECT_FALSE(service.currentLanguageOption());
    defaults.set(service.languageKey, QString());
    EXPECT_FALSE(service.currentLanguageOption());
}

TEST(LanguageServiceTest, AChoiceReachesTheHeaderOnlyAtTheNextLaunch) {
    auto& service = LanguageService::shared();
    service.applySavedLanguage(); // this launch, following the system
    const auto before = LanguageService::currentEffectiveLanguage();

    service.setLanguage(QStringLiteral("ja-JP"));
    EXPECT_EQ(LanguageService::currentEffectiveLanguage(), before);
    EXPECT_EQ(AppInfoUtils::currentAppLanguage(), QStringLiteral("ja-JP"));

    // The next launch: the platform now reports the app's own list first.
    Locale::setPreferredLanguagesOverride(QStringList{QStringLiteral("ja-JP")});
    service.applySavedLanguage();
    EXPECT_EQ(LanguageService::currentEffectiveLanguage(), QStringLiteral("ja-JP"));
    EXPECT_EQ(AppInfoUtils::apiLanguageCode(LanguageService::currentEffectiveLanguage()), QStringLiteral("ja_JP"));
}

TEST(LanguageServiceTest, ResetRemovesTheChoiceAndTheAppList) {
    auto& service = LanguageService::shared();
    auto& defaults = UserDefaults::standard();
    service.setLanguage(QStringLiteral("de-DE"));
    service.resetToSystemLanguage();
    EXPECT_FALSE(defaults.contains(service.languageKey));
    EXPECT_FALSE(defaults.contains(QStringLiteral("AppleLanguages")));
    EXPECT_FALSE(service.currentLanguageOption());
}
