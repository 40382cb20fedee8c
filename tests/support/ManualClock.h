#pragma once

#include "platform/media/PlaybackClock.h"

#include <vector>

namespace corvale::test {

// A clock that moves only when told: advance() runs every timer that falls due, in time order. Installs itself as
// the shared playback clock while it lives.
class ManualClock final : public PlaybackClock {
public:
    ManualClock();
    ~ManualClock() override;
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    [[nodiscard]] double now() const override { return nowMs_ / 1000.0; }
    std::shared_ptr<PlaybackTimer> schedule(int ms, bool repeats, QObject* context,
                                            std::function<void()> block) override;
    void advance(int ms);
    // Timers still waiting to fire.
    [[nodiscard]] int pendingCount() const;

private:
    struct Timer;
    qint64 nowMs_ = 0;
    std::vector<std::shared_ptr<Timer>> timers_;
    quint64 sequence_ = 0;
};

} // namespace corvale::test
