#include "platform/core/Locale.h"

#include "platform/core/SharedInstances.h"
#include "platform/core/UserDefaults.h"

#include <QLocale>

#include <mutex>

namespace corvale {

namespace {

const QString appLanguagesKey = QStringLiteral("AppleLanguages");

struct LocaleState {
    std::mutex mutex;
    std::optional<QString> region;
    std::optional<QStringList> languages;
    std::optional<QStringList> launchLanguages; // read once per run
};

LocaleState& localeState() {
    static LocaleState s;
    static std::once_flag registered;
    std::call_once(registered, [] {
        SharedInstances::registerReset([] {
            std::lock_guard lock(s.mutex);
            s.region.reset();
            s.languages.reset();
            s.launchLanguages.reset();
        });
    });
    return s;
}

QStringList systemLanguages() {
    QStringList out;
    const auto languages = QLocale::system().uiLanguages();
    for (const auto& l : languages)
        if (l != QLatin1String("C") && l != QLatin1String("POSIX") && !out.contains(l))
            out.append(l);
    return out;
}

} // namespace

QString Locale::regionCode() {
    auto& s = localeState();
    {
        std::lock_guard lock(s.mutex);
        if (s.region)
            return *s.region;
    }
    const auto territory = QLocale::system().territory();
    if (territory == QLocale::AnyTerritory)
        return {};
    return QLocale::territoryToCode(territory).toUpper();
}

QStringList Locale::preferredLanguages() {
    auto& s = localeState();
    std::unique_lock lock(s.mutex);
    if (s.languages)
        return *s.languages;
    if (!s.launchLanguages) {
        lock.unlock();
        const auto stored = UserDefaults::standard().stringList(appLanguagesKey);
        auto languages = stored && !stored->isEmpty() ? *stored : systemLanguages();
        lock.lock();
        if (!s.launchLanguages)
            s.launchLanguages = std::move(languages);
    }
    return *s.launchLanguages;
}

void Locale::setRegionCodeOverride(std::optional<QString> region) {
    auto& s = localeState();
    std::lock_guard lock(s.mutex);
    s.region = std::move(region);
}

void Locale::setPreferredLanguagesOverride(std::optional<QStringList> languages) {
    auto& s = localeState();
    std::lock_guard lock(s.mutex);
    s.languages = std::move(languages);
}

} // namespace corvale
