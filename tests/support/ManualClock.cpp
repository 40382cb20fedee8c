#include "support/ManualClock.h"

#include <QPointer>

#include <algorithm>

namespace corvale::test {

struct ManualClock::Timer final : PlaybackTimer {
    qint64 due = 0;
    int interval = 0;
    bool repeats = false;
    bool valid = true;
    bool hasContext = false;
    QPointer<QObject> context;
    std::function<void()> block;
    quint64 order = 0;

    void invalidate() override {
        valid = false;
        block = nullptr;
    }
    [[nodiscard]] bool isValid() const override { return valid; }
};

ManualClock::ManualClock() {
    PlaybackClock::setShared(this);
}

ManualClock::~ManualClock() {
    PlaybackClock::setShared(nullptr);
}

std::shared_ptr<PlaybackTimer> ManualClock::schedule(int ms, bool repeats, QObject* context,
                                                     std::function<void()> block) {
    auto timer = std::make_shared<Timer>();
    timer->due = nowMs_ + std::max(0, ms);
    timer->interval = std::max(1, ms);
    timer->repeats = repeats;
    timer->hasContext = context != nullptr;
    timer->context = context;
    timer->block = std::move(block);
    timer->order = ++sequence_;
    timers_.push_back(timer);
    return timer;
}

int ManualClock::pendingCount() const {
    return static_cast<int>(std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->valid; }));
}

void ManualClock::advance(int ms) {
    const qint64 end = nowMs_ + ms;
    while (true) {
        std::erase_if(timers_, [](const auto& t) { return !t->valid || (t->hasContext && !t->context); });
        auto next = std::min_element(timers_.begin(), timers_.end(), [](const auto& a, const auto& b) {
            return a->due != b->due ? a->due < b->due : a->order < b->order;
        });
        if (next == timers_.end() || (*next)->due > end) {
            break;
        }
        auto timer = *next;
        nowMs_ = timer->due;
        auto block = timer->block;
        if (timer->repeats) {
            timer->due += timer->interval;
        } else {
            timer->valid = false;
        }
        if (block) {
            block();
        }
    }
    nowMs_ = end;
}

} // namespace corvale::test
