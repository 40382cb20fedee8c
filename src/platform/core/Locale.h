#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace corvale {

// The device locale as the app sees it. Tests (and nothing else) override it. Safe from any thread.
namespace Locale {

// The region of the device locale, as an upper-case code ("CN", "US"); empty when the locale has none.
[[nodiscard]] QString regionCode();
// The preferred languages, most preferred first, as platform identifiers ("zh-Hans-CN", "en-US").
// A per-app list stored under the defaults key "AppleLanguages" wins over the system's, and is read once per
// run: a change made while the app runs takes effect at the next launch.
[[nodiscard]] QStringList preferredLanguages();

// Overrides for tests; std::nullopt goes back to the device's. Reset with the shared instances.
void setRegionCodeOverride(std::optional<QString> region);
void setPreferredLanguagesOverride(std::optional<QStringList> languages);

} // namespace Locale
} // namespace corvale
