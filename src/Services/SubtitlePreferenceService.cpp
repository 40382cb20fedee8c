#include "Services/SubtitlePreferenceService.h"

#include "Services/SubtitleDependencies.h"
#include "platform/core/UserDefaults.h"

namespace corvale {

SubtitlePreferenceService& SubtitlePreferenceService::shared() {
    static SubtitlePreferenceService service;
    return service;
}

void SubtitlePreferenceService::clearPreferenceIfMatches(const QString& language) {
    auto& defaults = UserDefaults::standard();
    const auto stored = defaults.string(QLatin1String(preferenceKey));
    if (!stored || !SubtitleDependencies::current()->isSameLanguage(language, *stored))
        return;
    defaults.remove(QLatin1String(preferenceKey));
    defaults.synchronize();
}

bool SubtitlePreferenceService::containsLanguage(const QList<QVariantMap>& tracks, const QString& language) {
    const auto deps = SubtitleDependencies::current();
    const QString target = deps->apiLanguageCode(language);
    for (const auto& track : tracks) {
        const QVariant code = track.value(QStringLiteral("iso_639_1"));
        if (code.typeId() == QMetaType::QString && deps->isSameLanguage(code.toString(), target))
            return true;
    }
    return false;
}

} // namespace corvale
