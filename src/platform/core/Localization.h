#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <Qt>

namespace corvale {

// The app's texts: Qt id-based translation tables ("<area>_<language>.qm" under the resource folder ":/i18n"),
// looked up by lower-camel-case ids. Apply a language on the GUI thread, before the texts are shown.
namespace Localization {

// Installs every table for `languageCode` (platform identifiers such as "zh-Hans-CN", app codes such as "zh-Hans"
// or server codes such as "zh_CN" are all understood). A language without tables falls back to English.
// Returns the table language in use ("en", "zh_CN", ...). English stays installed beneath the chosen language, so a
// text missing from its tables reads in English. The application's layout direction follows the language.
QString apply(const QString& languageCode);
// Right to left for Arabic and the other right-to-left table languages, left to right otherwise.
[[nodiscard]] Qt::LayoutDirection layoutDirectionOf(const QString& tableLanguage);
// The table language of the last apply(); empty before the first.
[[nodiscard]] QString currentLanguage();
// The table languages found in the resources.
[[nodiscard]] QStringList availableLanguages();
// The text for `id` in the applied language (the id itself when no table has it).
[[nodiscard]] QString text(const char* id);
[[nodiscard]] QString text(const QString& id);
// A count text: "%n" in it becomes `count`, in the form the applied language's grammar gives that number ("1 Folge",
// "2 Folgen"; three forms in Russian and Polish, six in Arabic).
[[nodiscard]] QString text(const char* id, int count);
// The locale of the applied language (its date formats and month names); English (United States) before the first
// apply().
[[nodiscard]] QLocale locale();

} // namespace Localization
} // namespace corvale
