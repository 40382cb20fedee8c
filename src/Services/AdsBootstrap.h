#pragma once

#include <functional>

namespace corvale {

// The ready gate of start-up: work that must wait until consent and the ad-SDK start are settled is queued here and
// released when the gate opens, or when the time-out armed by the first waiting closure expires. Open is final.
// May be called from any thread; the gate's state lives only in blocks on the main queue.
class AdsBootstrap final {
public:
    AdsBootstrap() = delete;

    // Runs `closure` on the main thread once the gate is open (at the latest `timeoutSeconds` after the first
    // closure was queued).
    static void whenReady(double timeoutSeconds, std::function<void()> closure);
    static void markReady();
    // For tests and diagnostics; read on the main thread.
    [[nodiscard]] static bool isReady();
};

} // namespace corvale
