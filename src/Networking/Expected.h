#pragma once

#include "platform/core/Error.h"

#include <utility>
#include <variant>

namespace corvale {

// The result of an operation that can fail: a value, or the typed error it failed with (what a throwing call
// returns here). Reading the value of a failed result is a programming error.
template <typename T>
class Expected final {
public:
    Expected(T value)
        : state_(std::in_place_index<0>, std::move(value)) {}
    Expected(Error error)
        : state_(std::in_place_index<1>, std::move(error)) {}

    [[nodiscard]] bool hasValue() const { return state_.index() == 0; }
    explicit operator bool() const { return hasValue(); }
    [[nodiscard]] const T& value() const& { return std::get<0>(state_); }
    [[nodiscard]] T&& value() && { return std::get<0>(std::move(state_)); }
    [[nodiscard]] const Error& error() const { return std::get<1>(state_); }

private:
    std::variant<T, Error> state_;
};

} // namespace corvale
