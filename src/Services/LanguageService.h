#pragma once

#include "Models/LanguageOption.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace corvale {

// The app's own language: stores the viewer's choice ("appLanguageCode"), hands it to the platform at every launch
// ("AppleLanguages", read by the translation loader at start) and records the language in effect
// ("currentEffectiveLanguage"), which requests send as X-Language. A choice takes effect at the next launch.
// Main thread, except the type-level readers, which only read the defaults.
class LanguageService final {
public:
    static LanguageService& shared();
    LanguageService() = default;

    const QString languageKey = QStringLiteral("appLanguageCode");

    [[nodiscard]] static const QList<LanguageOption>& supportedLanguages();

    void applySavedLanguage();
    [[nodiscard]] std::optional<LanguageOption> currentLanguageOption() const;
    void setLanguage(const QString& code);
    void resetToSystemLanguage();

    [[nodiscard]] static QString currentEffectiveLanguage();
    static void applyLanguage(const QString& code);
    static void saveCurrentEffectiveLanguage();
    // The platform's preferred languages as this run sees them (the app's own list, set at the last launch, wins).
    [[nodiscard]] static QStringList preferredLanguages();
};

} // namespace corvale
