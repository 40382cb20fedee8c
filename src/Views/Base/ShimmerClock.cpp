#include "Views/Base/ShimmerClock.h"

#include "Views/Base/ShimmerLoadingView.h"

namespace corvale {

namespace {
constexpr int kFrameMs = 16;
}

ShimmerClock& ShimmerClock::shared() {
    static ShimmerClock* clock = new ShimmerClock;
    return *clock;
}

ShimmerClock::ShimmerClock() {
    clock_.start();
    timer_.setInterval(kFrameMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

void ShimmerClock::subscribe(ShimmerLoadingView* view) {
    views_.insert(view);
    if (!timer_.isActive()) {
        timer_.start();
    }
}

void ShimmerClock::unsubscribe(ShimmerLoadingView* view) {
    views_.remove(view);
    if (views_.isEmpty()) {
        timer_.stop();
    }
}

void ShimmerClock::tick() {
    const qint64 at = now();
    // A view may leave while another one moves (a layout pass that hides a cell): walk a copy.
    const auto views = views_;
    for (ShimmerLoadingView* view : views) {
        if (views_.contains(view)) {
            view->advance(at);
        }
    }
}

} // namespace corvale
