/*
 * Holds closures back until the gate opens, by a call to markReady or by a time-out, and then runs
 * them in the order they came. Requests go through the main queue, so the gate's state needs no
 * lock. Each queued block carries the generation it was queued in, and a reset raises that number
 * to discard older blocks.
 */
#include "Services/AdsBootstrap.h"

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/core/SharedInstances.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>
#include <vector>

namespace corvale {

namespace {

// Touched only on the main thread.
struct GateState {
    bool ready = false;
    std::vector<std::function<void()>> waiting;
    std::unique_ptr<QObject> armedTimeout; // the time-out's context: destroying it cancels the timer
};

GateState& gateState() {
    static GateState s;
    return s;
}

// Blocks queued before a reset belong to an earlier gate and are dropped.
std::atomic<quint64>& generation() {
    static std::atomic<quint64> g{0};
    return g;
}

void registerAdsResetOnce() {
    static const bool registered = [] {
        SharedInstances::registerReset([] {
            // Raised before the state is cleared, so blocks still in the queue no longer match and
            // cannot refill the cleared gate.
            ++generation();
            MainQueue::sync([] {
                auto& s = gateState();
                s.ready = false;
                s.waiting.clear();
                s.armedTimeout.reset();
            });
        });
        return true;
    }();
    (void)registered;
}

void onMain(std::function<void()> block) {
    registerAdsResetOnce();
    const auto queuedIn = generation().load();
    MainQueue::async([queuedIn, block = std::move(block)] {
        if (queuedIn == generation().load())
            block();
    });
}

void openGate() {
    auto& s = gateState();
    if (s.ready)
        return;
    // The gate is marked open and the list moved out before any closure runs, so none runs twice;
    // a second call returns above.
    s.ready = true;
    s.armedTimeout.reset();
    auto waiting = std::exchange(s.waiting, {});
    for (auto& closure : waiting)
        closure();
}

} // namespace

void AdsBootstrap::whenReady(double timeoutSeconds, std::function<void()> closure) {
    onMain([timeoutSeconds, closure = std::move(closure)]() mutable {
        auto& s = gateState();
        if (s.ready) {
            closure();
            return;
        }
        s.waiting.push_back(std::move(closure));
        // The first waiter's time-out serves them all: after a wait of 5 seconds, a later one of 1
        // second does not shorten it.
        if (s.armedTimeout)
            return;
        s.armedTimeout = std::make_unique<QObject>();
        // 2.5 seconds become 2500 ms; zero or a negative value fires as soon as the event loop
        // gets to it.
        const int ms = timeoutSeconds > 0 ? static_cast<int>(timeoutSeconds * 1000.0) : 0;
        QTimer::singleShot(ms, s.armedTimeout.get(), [] {
            Log::line(QStringLiteral("⚠️ [AdsBootstrap] 等待同意与广告SDK初始化超时，强制放行"));
            AdsBootstrap::markReady();
        });
    });
}

void AdsBootstrap::markReady() {
    onMain([] { openGate(); });
}

bool AdsBootstrap::isReady() {
    return gateState().ready;
}

} // namespace corvale
