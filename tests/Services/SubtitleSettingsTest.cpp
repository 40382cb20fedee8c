#include "Services/SubtitlePreferenceService.h"
#include "Services/SubtitleStyleService.h"

#include "platform/core/UserDefaults.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace corvale;

TEST(SubtitleSettingsTest, TimeOffsetIsClampedAndZeroRemovesTheKey) {
    auto& style = SubtitleStyleService::shared();
    auto& defaults = UserDefaults::standard();
    const QString key = SubtitleStyleService::timeOffsetKey(1024, 77);
    EXPECT_EQ(key, QStringLiteral("subtitle_time_offset_1024_77"));
    const std::pair<double, std::optional<double>> cases[] = {
        {12, 10}, {-10.5, -10}, {-0.5, -0.5}, {0.0004, std::nullopt}, {std::nan(""), std::nullopt}};
    for (const auto& [offset, stored] : cases) {
        defaults.set(key, 3.0);
        style.setTimeOffset(1024, 77, offset);
        EXPECT_EQ(defaults.doubleValue(key), stored) << offset;
    }
}

TEST(SubtitleSettingsTest, StyleDefaultsAndFallbacks) {
    auto& style = SubtitleStyleService::shared();
    auto& defaults = UserDefaults::standard();
    EXPECT_EQ(style.fontSize(), 16);
    defaults.set("subtitle_font_size", 0.0);
    EXPECT_EQ(style.fontSize(), 0);

    EXPECT_EQ(style.bottomOffset(true), 0);
    defaults.set("subtitle_bottom_offset", 40.0);
    EXPECT_EQ(style.bottomOffset(true), 40);
    EXPECT_EQ(style.bottomOffset(false), 40);
    defaults.set("subtitle_bottom_offset_landscape", 20.0);
    EXPECT_EQ(style.bottomOffset(true), 20);
    EXPECT_EQ(style.bottomOffset(false), 40);

    EXPECT_EQ(style.textColor(), QColor(Qt::white));
    EXPECT_EQ(style.backgroundColor().alpha(), 0);
    defaults.set("subtitle_text_color", QByteArray("not a colour"));
    EXPECT_EQ(style.textColor(), QColor(Qt::white));
    style.setTextColor(QColor(255, 200, 0));
    EXPECT_EQ(style.textColor(), QColor(255, 200, 0));
}

TEST(SubtitleSettingsTest, Preference) {
    auto& defaults = UserDefaults::standard();
    defaults.set("subtitle_preference", QStringLiteral("zh_cn"));
    SubtitlePreferenceService::shared().clearPreferenceIfMatches(QStringLiteral("en"));
    EXPECT_TRUE(defaults.contains("subtitle_preference"));
    SubtitlePreferenceService::shared().clearPreferenceIfMatches(QStringLiteral("zh-Hans"));
    EXPECT_FALSE(defaults.contains("subtitle_preference"));

    const QList<QVariantMap> tracks = {{{"iso_639_1", "en"}}, {{"iso_639_1", "pt-BR"}}};
    EXPECT_TRUE(SubtitlePreferenceService::containsLanguage(tracks, QStringLiteral("pt")));
    EXPECT_FALSE(SubtitlePreferenceService::containsLanguage({{{"iso_639_1", "zh-Hant"}}}, QStringLiteral("zh-Hans")));
    EXPECT_FALSE(SubtitlePreferenceService::containsLanguage({}, QStringLiteral("en")));
}
