#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace corvale {

// The remembered subtitle language: the server code of the track the viewer chose last, under
// "subtitle_preference" in the standard defaults. Main thread; keeps no state of its own.
class SubtitlePreferenceService final {
public:
    static SubtitlePreferenceService& shared();

    static constexpr const char* preferenceKey = "subtitle_preference";

    // Forgets the remembered language when it is the same language as `language`.
    void clearPreferenceIfMatches(const QString& language);
    // Whether some track dictionary has a code of the same language as `language`.
    [[nodiscard]] static bool containsLanguage(const QList<QVariantMap>& tracks, const QString& language);
};

} // namespace corvale
