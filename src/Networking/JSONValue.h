#pragma once

#include <QJsonValue>
#include <QVariant>

#include <optional>

namespace corvale {

// A JSON value tree: object, array, string, number (64-bit floating point), bool or null. Equality is
// structural; objects compare as unordered key sets. Shares its storage with the parsed document.
class JSONValue final {
public:
    enum class Kind { object, array, string, number, boolean, null };

    JSONValue() = default; // null
    // None for JSON's "undefined" (which no document contains).
    [[nodiscard]] static std::optional<JSONValue> fromJson(const QJsonValue& value);

    [[nodiscard]] Kind kind() const;
    [[nodiscard]] const QJsonValue& json() const { return value_; }

    // The plain-value form: objects as QVariantMap, arrays as QVariantList, a number without fraction within the
    // 64-bit range as qint64 (3.0 → 3), other numbers as double, null as QVariant::fromValue(nullptr) so that
    // nulls inside data survive as explicit markers.
    [[nodiscard]] QVariant anyValue() const;
    [[nodiscard]] static QVariant anyValue(const QJsonValue& value);

    [[nodiscard]] bool operator==(const JSONValue& other) const;

private:
    explicit JSONValue(QJsonValue value)
        : value_(std::move(value)) {}
    QJsonValue value_{QJsonValue::Null};
};

} // namespace corvale
