/*
 * Turns parsed JSON into plain Qt variants and compares two JSON trees. Both jobs recurse: a
 * container handles its members one at a time, and a scalar ends the descent. Conversion sends
 * numbers through one helper, so the choice between integer and double is made in a single place,
 * while comparison works on the JSON values directly.
 */
#include "Networking/JSONValue.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace corvale {

namespace {

// 3.0 becomes the integer 3, while 2.5 stays a double for its fraction and 1e19 for its size. The
// range test has to precede the cast, which is undefined for a double that does not fit. -2^63
// itself fits, so only the upper bound is exclusive.
QVariant numberValue(double number) {
    // 2^63 is exactly representable; anything from there on does not fit a signed 64-bit integer.
    constexpr double limit = 9223372036854775808.0;
    if (std::isfinite(number) && std::trunc(number) == number && number >= -limit && number < limit)
        return QVariant(static_cast<qlonglong>(number));
    return QVariant(number);
}

} // namespace

std::optional<JSONValue> JSONValue::fromJson(const QJsonValue& value) {
    // kind() would report undefined as null, so it is refused before a value is built.
    if (value.isUndefined())
        return std::nullopt;
    return JSONValue(value);
}

JSONValue::Kind JSONValue::kind() const {
    switch (value_.type()) {
    case QJsonValue::Object:
        return Kind::object;
    case QJsonValue::Array:
        return Kind::array;
    case QJsonValue::String:
        return Kind::string;
    case QJsonValue::Double:
        return Kind::number;
    case QJsonValue::Bool:
        return Kind::boolean;
    default:
        return Kind::null;
    }
}

QVariant JSONValue::anyValue() const {
    return anyValue(value_);
}

QVariant JSONValue::anyValue(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Object: {
        const auto object = value.toObject();
        QVariantMap map;
        for (auto it = object.begin(); it != object.end(); ++it)
            map.insert(it.key(), anyValue(it.value()));
        return map;
    }
    case QJsonValue::Array: {
        const auto array = value.toArray();
        QVariantList list;
        list.reserve(array.size());
        for (const auto& item : array)
            list.append(anyValue(item));
        return list;
    }
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return numberValue(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool();
    default:
        return QVariant::fromValue(nullptr);
    }
}

bool JSONValue::operator==(const JSONValue& other) const {
    if (kind() != other.kind())
        return false;
    switch (kind()) {
    case Kind::number:
        // Every number is a 64-bit float here, so 1 and 1.0 are the same value.
        return value_.toDouble() == other.value_.toDouble();
    case Kind::object: {
        const auto a = value_.toObject();
        const auto b = other.value_.toObject();
        if (a.size() != b.size())
            return false;
        for (auto it = a.begin(); it != a.end(); ++it) {
            // A missing key reads as undefined, which kind() reports as null, so without this test
            // {"a":null} would equal {"b":null}. With the sizes equal, finding each key of one
            // object in the other also proves that the key sets match.
            if (!b.contains(it.key()))
                return false;
            if (!(JSONValue(it.value()) == JSONValue(b.value(it.key()))))
                return false;
        }
        return true;
    }
    case Kind::array: {
        const auto a = value_.toArray();
        const auto b = other.value_.toArray();
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (!(JSONValue(a.at(i)) == JSONValue(b.at(i))))
                return false;
        return true;
    }
    default:
        return value_ == other.value_;
    }
}

} // namespace corvale
