#pragma once

#include <QString>
#include <QVariant>

namespace corvale {

// Build settings, read from corvale.conf (INI). The path is $CORVALE_CONFIG when set, else corvale.conf in the
// XDG config folder ("corvale/corvale.conf"). Values are never logged. Read on any thread.
//   [api] baseURL, requestKey, responseKey, iv, signingKey; further sections are named by the features using them.
namespace AppConfig {

// The value at "section/key", or `fallback` when absent or empty.
[[nodiscard]] QString string(const QString& sectionAndKey, const QString& fallback = {});
[[nodiscard]] bool contains(const QString& sectionAndKey);
[[nodiscard]] QString path();
// Forgets what was read, so the next read loads the file again (tests point CORVALE_CONFIG elsewhere).
void reload();

} // namespace AppConfig
} // namespace corvale
