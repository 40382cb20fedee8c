#include "platform/core/Locale.h"
#include "platform/core/SharedInstances.h"
#include "platform/core/UserDefaults.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace corvale;

TEST(LocaleTest, OverridesWinAndResetRestoresTheDevice) {
    const auto deviceRegion = Locale::regionCode();
    Locale::setRegionCodeOverride(QStringLiteral("CN"));
    Locale::setPreferredLanguagesOverride(QStringList{QStringLiteral("zh-Hans-CN"), QStringLiteral("en-US")});
    EXPECT_EQ(Locale::regionCode(), QStringLiteral("CN"));
    EXPECT_EQ(Locale::preferredLanguages().first(), QStringLiteral("zh-Hans-CN"));
    SharedInstances::resetAll();
    EXPECT_EQ(Locale::regionCode(), deviceRegion);
}

TEST(LocaleTest, TheDeviceRegionIsAnUpperCaseCodeOrEmpty) {
    const auto region = Locale::regionCode();
    if (QLocale::system().territory() == QLocale::AnyTerritory)
        EXPECT_TRUE(region.isEmpty());
    else
        EXPECT_EQ(region, QLocale::territoryToCode(QLocale::system().territory()).toUpper());
    for (const auto& language : Locale::preferredLanguages())
        EXPECT_NE(language, QStringLiteral("C"));
}

TEST(LocaleTest, TheAppsOwnLanguageListIsReadOnceAtLaunch) {
    UserDefaults::standard().set(QStringLiteral("AppleLanguages"), QStringList{QStringLiteral("zh-Hans")});
    EXPECT_EQ(Locale::preferredLanguages(), QStringList{QStringLiteral("zh-Hans")});
    // A change while running shows at the next launch only.
    UserDefaults::standard().set(QStringLiteral("AppleLanguages"), QStringList{QStringLiteral("en-US")});
    EXPECT_EQ(Locale::preferredLanguages(), QStringList{QStringLiteral("zh-Hans")});
    SharedInstances::resetAll(); // a new launch over the same home
    EXPECT_EQ(Locale::preferredLanguages(), QStringList{QStringLiteral("en-US")});
}
