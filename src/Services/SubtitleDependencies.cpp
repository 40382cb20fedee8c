/*
 * Holds the process-wide set of functions through which subtitle code reaches configuration and
 * language services. The set is built from the real services on first use, can be replaced as a
 * whole, and is dropped when the shared instances are reset, after which the next use builds it
 * again. One mutex guards the installed pointer.
 */
#include "Services/SubtitleDependencies.h"

#include "Services/AppInfoUtils.h"
#include "Services/ConfigService.h"
#include "Services/LanguageService.h"
#include "platform/core/SharedInstances.h"

#include <memory>
#include <mutex>

namespace corvale {

namespace {

std::mutex& mutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<const SubtitleDependencies>& installedDependencies() {
    static std::shared_ptr<const SubtitleDependencies> value;
    return value;
}

} // namespace

SubtitleDependencies SubtitleDependencies::standard() {
    SubtitleDependencies d;
    // The service is looked up on each call and not captured, so a set that lives on never holds a
    // stale instance.
    d.configBool = [](const QString& key) { return ConfigService::shared().boolValue(key); };
    d.configInt = [](const QString& key) { return ConfigService::shared().intValue(key); };
    d.configValue = [](const QString& key) { return ConfigService::shared().cachedConfig().value(key); };
    d.preferredLanguages = [] { return LanguageService::preferredLanguages(); };
    d.currentEffectiveLanguage = [] { return LanguageService::currentEffectiveLanguage(); };
    d.apiLanguageCode = [](const QString& code) { return AppInfoUtils::apiLanguageCode(code); };
    d.isSameLanguage = [](const QString& a, const QString& b) { return AppInfoUtils::isSameLanguage(a, b); };
    d.displayName = [](const QString& code) { return AppInfoUtils::displayName(code); };
    d.translatorLanguageCode = [](const QString& code) { return AppInfoUtils::translatorLanguageCode(code); };
    return d;
}

std::shared_ptr<const SubtitleDependencies> SubtitleDependencies::current() {
    std::lock_guard lock(mutex());
    auto& value = installedDependencies();
    if (!value) {
        value = std::make_shared<const SubtitleDependencies>(standard());
        static std::once_flag registered;
        std::call_once(registered, [] {
            // The callback takes the same mutex, so resets must not run while it is held.
            // Registering once is enough, as the callback serves every later set.
            SharedInstances::registerReset([] {
                std::lock_guard lock(mutex());
                installedDependencies().reset();
            });
        });
    }
    // The caller shares ownership, so its set stays valid after an install or a reset.
    return value;
}

void SubtitleDependencies::install(SubtitleDependencies dependencies) {
    (void)current(); // registers the reset
    // Taken only after current() has returned, because that call locks this non-recursive mutex
    // itself.
    std::lock_guard lock(mutex());
    installedDependencies() = std::make_shared<const SubtitleDependencies>(std::move(dependencies));
}

} // namespace corvale
