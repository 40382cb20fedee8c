#pragma once

#include <QString>

namespace corvale {

// The display name of a subtitle language code: the name of the code, else of the part before its first "_",
// else the code with its first character upper-cased. Never fails.
[[nodiscard]] QString subtitleLanguageName(const QString& code);

} // namespace corvale
