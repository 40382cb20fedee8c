#pragma once

#include "platform/core/Publisher.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace corvale::test {

// Subscribes to `publisher` and waits up to `ms` for it to finish: its last value and its error, if any. A call that
// never ends fails the test.
template <typename T>
std::pair<std::optional<T>, std::optional<Error>> awaitPublisher(const Publisher<T>& publisher, int ms = 10000) {
    std::optional<T> value;
    std::optional<Error> error;
    bool done = false;
    auto subscription = publisher.sink(
        [&](const Completion& completion) {
            error = completion.error;
            done = true;
        },
        [&](const T& v) { value = v; });
    EXPECT_TRUE(waitFor([&] { return done; }, ms)) << "the call never ended";
    return {value, error};
}

} // namespace corvale::test
