/*
 * Turns a saved language code into the one-element list the platform reads at start, and keeps a
 * separate record of the language in effect. At launch applySavedLanguage() writes the list first
 * and the record after it. setLanguage() and resetToSystemLanguage() change the choice but not the
 * record, so currentEffectiveLanguage() goes on reporting the language recorded at launch. The
 * changing state lives in the defaults, not in the object.
 */
#include "Services/LanguageService.h"

#include "Services/AppInfoUtils.h"
#include "platform/core/Locale.h"
#include "platform/core/Log.h"
#include "platform/core/SharedSlot.h"
#include "platform/core/UserDefaults.h"

#include <memory>
#include <mutex>

namespace corvale {

namespace {
const QString kAppleLanguages = QStringLiteral("AppleLanguages");
const QString kEffectiveKey = QStringLiteral("currentEffectiveLanguage");
const QString kLanguageKey = QStringLiteral("appLanguageCode");
const QString kTag = QStringLiteral("[LanguageService] ");

} // namespace

LanguageService& LanguageService::shared() {
    return SharedSlot<LanguageService>::get([] { return std::make_unique<LanguageService>(); });
}

// Built once on first use. Each entry gives the code, the English name and the language's own
// name.
const QList<LanguageOption>& LanguageService::supportedLanguages() {
    static const QList<LanguageOption> options{
        {QStringLiteral("en-US"), QStringLiteral("English"), QStringLiteral("English")},
        {QStringLiteral("ar-AR"), QStringLiteral("Arabic"), QStringLiteral("العربية")},
        {QStringLiteral("de-DE"), QStringLiteral("German"), QStringLiteral("Deutsch")},
        {QStringLiteral("es-ES"), QStringLiteral("Spanish"), QStringLiteral("Español")},
        {QStringLiteral("fr-FR"), QStringLiteral("French"), QStringLiteral("Français")},
        {QStringLiteral("hi-IN"), QStringLiteral("Hindi"), QStringLiteral("हिन्दी")},
        {QStringLiteral("id-ID"), QStringLiteral("Indonesian"), QStringLiteral("Bahasa Indonesia")},
        {QStringLiteral("it-IT"), QStringLiteral("Italian"), QStringLiteral("Italiano")},
        {QStringLiteral("ja-JP"), QStringLiteral("Japanese"), QStringLiteral("日本語")},
        {QStringLiteral("ko-KR"), QStringLiteral("Korean"), QStringLiteral("한국어")},
        {QStringLiteral("ms-MY"), QStringLiteral("Malay"), QStringLiteral("Bahasa Melayu")},
        {QStringLiteral("nl-NL"), QStringLiteral("Dutch"), QStringLiteral("Nederlands")},
        {QStringLiteral("pl-PL"), QStringLiteral("Polish"), QStringLiteral("Polski")},
        {QStringLiteral("pt-PT"), QStringLiteral("Portuguese"), QStringLiteral("Português")},
        {QStringLiteral("ru-RU"), QStringLiteral("Russian"), QStringLiteral("Русский")},
        {QStringLiteral("th-TH"), QStringLiteral("Thai"), QStringLiteral("ไทย")},
        {QStringLiteral("tr-TR"), QStringLiteral("Turkish"), QStringLiteral("Türkçe")},
        {QStringLiteral("uk-UA"), QStringLiteral("Ukrainian"), QStringLiteral("Українська")},
        {QStringLiteral("vi-VN"), QStringLiteral("Vietnamese"), QStringLiteral("Tiếng Việt")},
        {QStringLiteral("zh-Hans"), QStringLiteral("Chinese (Simplified)"), QStringLiteral("简体中文")},
        {QStringLiteral("zh-Hant"), QStringLiteral("Chinese (Traditional)"), QStringLiteral("繁體中文")},
    };
    return options;
}

void LanguageService::applySavedLanguage() {
    // A missing choice leaves the platform's list alone, so the system's languages apply.
    const auto saved = UserDefaults::standard().string(languageKey);
    if (saved)
        applyLanguage(*saved);
    else
        Log::line(QStringLiteral("ℹ️ ") + kTag + QStringLiteral("使用系统语言"));
    // Comes after the choice is applied and also runs without one, so the record follows the
    // system language too.
    saveCurrentEffectiveLanguage();
}

std::optional<LanguageOption> LanguageService::currentLanguageOption() const {
    const auto saved = UserDefaults::standard().string(languageKey);
    if (!saved || saved->isEmpty())
        return std::nullopt;
    // Both sides pass through the same mapping, so a saved code in another spelling still finds
    // its option when both map to the same API code; the first match wins.
    const auto wanted = AppInfoUtils::apiLanguageCode(*saved);
    for (const auto& option : supportedLanguages())
        if (AppInfoUtils::apiLanguageCode(option.code) == wanted)
            return option;
    return std::nullopt;
}

// The code is stored as given, without a check against supportedLanguages(); an unlisted one
// leaves currentLanguageOption() empty unless it maps to a listed API code.
void LanguageService::setLanguage(const QString& code) {
    UserDefaults::standard().set(languageKey, code);
    applyLanguage(code);
    Log::line(QStringLiteral("✅ ") + kTag + QStringLiteral("语言已设置为: ") + code);
}

void LanguageService::resetToSystemLanguage() {
    auto& defaults = UserDefaults::standard();
    // Both keys have to go: a choice left behind would be applied again at the next launch, and a
    // list left behind would still win over the system's languages.
    defaults.remove(languageKey);
    defaults.remove(kAppleLanguages);
    // The desktop has no global defaults domain to clear beside the app's own.
    defaults.synchronize();
    Log::line(QStringLiteral("🔄 ") + kTag + QStringLiteral("已恢复为系统语言"));
}

QString LanguageService::currentEffectiveLanguage() {
    // Before any record exists the platform's first preference stands in, or "en" when it names
    // none.
    if (const auto stored = UserDefaults::standard().string(kEffectiveKey))
        return *stored;
    const auto preferred = preferredLanguages();
    return preferred.isEmpty() ? QStringLiteral("en") : preferred.first();
}

void LanguageService::applyLanguage(const QString& code) {
    auto& defaults = UserDefaults::standard();
    // The platform expects a list in order of preference, hence a list of one.
    defaults.set(kAppleLanguages, QStringList{code});
    defaults.synchronize();
    Log::line(QStringLiteral("🌐 ") + kTag + QStringLiteral("已应用语言: ") + code);
}

void LanguageService::saveCurrentEffectiveLanguage() {
    // Takes what the platform reports, not the saved choice, so the record names the language as
    // this run sees it.
    const auto preferred = preferredLanguages();
    const auto effective = preferred.isEmpty() ? QStringLiteral("en") : preferred.first();
    auto& defaults = UserDefaults::standard();
    defaults.set(kEffectiveKey, effective);
    defaults.synchronize();
    Log::line(QStringLiteral("🌐 ") + kTag + QStringLiteral("当前生效语言: ") + effective);
}

QStringList LanguageService::preferredLanguages() {
    return Locale::preferredLanguages();
}

} // namespace corvale
