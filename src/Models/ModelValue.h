#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace corvale {

// How the records read JSON values out of a response dictionary (string keys to plain values: QString, qint64,
// double, bool, QVariantList, QVariantMap, and QVariant::fromValue(nullptr) for null). Every reader says "none"
// for a value of another shape instead of converting it.
namespace ModelValue {

// JSON null, or no value at all.
[[nodiscard]] bool isNull(const QVariant& value);
// A JSON number (never a boolean).
[[nodiscard]] std::optional<double> number(const QVariant& value);
// A JSON number with an integral value that fits a signed 64-bit integer.
[[nodiscard]] std::optional<qint64> wholeNumber(const QVariant& value);
// A text of an optional sign and one or more decimal digits, nothing else, that fits a signed 64-bit integer.
[[nodiscard]] std::optional<qint64> numericText(const QVariant& value);
[[nodiscard]] std::optional<QString> text(const QVariant& value);
[[nodiscard]] std::optional<QVariantMap> dictionary(const QVariant& value);
// A list whose every entry is a dictionary.
[[nodiscard]] std::optional<QList<QVariantMap>> dictionaryList(const QVariant& value);

} // namespace ModelValue
} // namespace corvale
