#pragma once

#include "platform/core/Publisher.h"

#include <atomic>
#include <optional>

namespace corvale {

// The two subscriptions of one subtitle translation run: the shared-cache lookup and the translation chain.
// Cancelling stops both (lookup first) and every later callback of the run. Main thread.
class CompositeCancellable final {
public:
    CompositeCancellable() = default;
    ~CompositeCancellable() { cancel(); }
    CompositeCancellable(const CompositeCancellable&) = delete;
    CompositeCancellable& operator=(const CompositeCancellable&) = delete;

    std::optional<AnyCancellable> firebase;
    std::optional<AnyCancellable> inner;

    void cancel() {
        cancelled_ = true;
        if (firebase)
            firebase->cancel();
        if (inner)
            inner->cancel();
    }
    [[nodiscard]] bool isCancelled() const { return cancelled_; }

private:
    std::atomic<bool> cancelled_ = false;
};

} // namespace corvale
