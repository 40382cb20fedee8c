#pragma once

#include "Models/ModelValue.h"

#include <QVariantMap>

#include <optional>

namespace corvale {

// The strict keyed form of the records: a required key must hold a value of its field's JSON type; an optional
// key may be absent or null, but a value of another type fails the whole record.
namespace KeyedDecoding {

struct Optional {
    bool ok = true;
    std::optional<QVariant> value; // present and not null
};

// An optional key: absent or null gives ok with no value.
[[nodiscard]] inline Optional optionalKey(const QVariantMap& d, const QString& key) {
    const auto it = d.constFind(key);
    if (it == d.constEnd() || ModelValue::isNull(*it))
        return {};
    return {true, *it};
}

[[nodiscard]] inline bool optionalText(const QVariantMap& d, const QString& key, std::optional<QString>& out) {
    const auto v = optionalKey(d, key);
    if (!v.value)
        return true;
    out = ModelValue::text(*v.value);
    return out.has_value();
}

[[nodiscard]] inline bool optionalWhole(const QVariantMap& d, const QString& key, std::optional<qint64>& out) {
    const auto v = optionalKey(d, key);
    if (!v.value)
        return true;
    out = ModelValue::wholeNumber(*v.value);
    return out.has_value();
}

} // namespace KeyedDecoding
} // namespace corvale
