#pragma once

#include <QList>
#include <QString>

namespace corvale::Hyphenation {

// Where `word` may be divided at a line's end by the rules of `language` (a locale name such as "de_DE"): the
// positions, counted in characters from the word's start, before which a hyphen may break it. Patterns come from the
// system's hyphenation dictionaries (hyph_<language>.dic); Turkish divides by its syllable rule. Empty for a
// language without rules, or a word too short to divide. Any thread.
[[nodiscard]] QList<int> points(const QString& word, const QString& language);

} // namespace corvale::Hyphenation
