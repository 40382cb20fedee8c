#pragma once

#include <functional>
#include <memory>

namespace corvale {

// The handle of a transfer started with a completion callback. Copies refer to the same transfer; dropping the
// handle does not cancel. Safe to use from any thread.
class HTTPTask final {
public:
    HTTPTask() = default;
    explicit HTTPTask(std::function<void()> cancel)
        : cancel_(std::make_shared<std::function<void()>>(std::move(cancel))) {}

    // Aborts the transfer. Unless the completion has already run, it then runs once with HTTPError cancelled.
    void cancel() const {
        if (cancel_ && *cancel_)
            (*cancel_)();
    }
    [[nodiscard]] bool isValid() const { return static_cast<bool>(cancel_); }

private:
    std::shared_ptr<std::function<void()>> cancel_;
};

} // namespace corvale
