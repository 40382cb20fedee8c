#pragma once

#include <QString>
#include <QStringList>

namespace corvale {

// The app's texts: Qt id-based translation tables ("<area>_<language>.qm" under the resource folder ":/i18n"),
// looked up by lower-camel-case ids. Apply a language on the GUI thread, before the texts are shown.
namespace Localization {

// Installs every table for `languageCode` (platform identifiers such as "zh-Hans-CN", app codes such as "zh-Hans"
// or server codes such as "zh_CN" are all understood). A language without tables falls back to English.
// Returns the table language in use ("en", "zh_CN", ...).
QString apply(const QString& languageCode);
// The table language of the last apply(); empty before the first.
[[nodiscard]] QString currentLanguage();
// The table languages found in the resources.
[[nodiscard]] QStringList availableLanguages();
// The text for `id` in the applied language (the id itself when no table has it).
[[nodiscard]] QString text(const char* id);
[[nodiscard]] QString text(const QString& id);

} // namespace Localization
} // namespace corvale
