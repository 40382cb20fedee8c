#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

namespace corvale {

// Reads JSON text straight into plain values, in one pass: objects as QVariantMap, arrays as QVariantList,
// strings as QString, numbers through a 64-bit float (an integral value within the signed 64-bit range becomes
// qint64, any other a double), booleans, and null as QVariant::fromValue(nullptr). The reply decoder uses it so
// that a large envelope is not parsed into one tree and then copied into another. Strict: invalid UTF-8, control
// characters in strings, nesting deeper than 512 levels and trailing text are errors.
namespace JSONReader {

// The value of the document, or none with the reason in `error`.
[[nodiscard]] std::optional<QVariant> read(const QByteArray& json, QString* error = nullptr);

} // namespace JSONReader
} // namespace corvale
