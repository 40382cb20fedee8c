#pragma once

#include <QString>

namespace corvale::ValidationUtils {

// Hides most of an address's local part for display: a → *, ab → a*, abc → a***, abcd… → ab***; the domain stays
// whole. Addresses without exactly one split at the first at sign, or with an empty side, come back unchanged.
[[nodiscard]] QString maskEmail(const QString& address);

} // namespace corvale::ValidationUtils
