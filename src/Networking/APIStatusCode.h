#pragma once

#include <QString>

#include <variant>

namespace corvale {

// The envelope's code as the server sent it: a 64-bit integer or a text. The integer 100000 and the text
// "100000" are different codes.
struct APIStatusCode {
    std::variant<qint64, QString> value;

    [[nodiscard]] bool isInt() const { return value.index() == 0; }
    [[nodiscard]] bool isString() const { return value.index() == 1; }
    [[nodiscard]] qint64 intValue() const { return isInt() ? std::get<0>(value) : 0; }
    [[nodiscard]] QString stringValue() const { return isString() ? std::get<1>(value) : QString(); }
    [[nodiscard]] bool operator==(const APIStatusCode&) const = default;
};

} // namespace corvale
