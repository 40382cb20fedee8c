#pragma once

#include <QString>

namespace corvale {

// Masks an identifier that tells one viewer apart (the device id, a favourite show) for logs: at most two of its
// characters and at most half of it are shown, as in "AB***".
[[nodiscard]] QString maskedIdForLog(const QString& id);

} // namespace corvale
