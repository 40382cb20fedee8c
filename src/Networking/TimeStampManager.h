#pragma once

#include <QtGlobal>

#include <atomic>
#include <functional>

namespace corvale {

// The server-clock offset. Written from each reply's `time` on the main thread, read while requests are signed
// on whatever thread subscribes, so the offset is one atomic integer. Kept in memory only: every launch starts
// uncorrected.
class TimeStampManager final {
public:
    // Seconds of difference that count as none.
    static constexpr qint64 timeThreshold = 30;

    // `clock` gives the device's Unix time in whole seconds (the system clock when empty).
    explicit TimeStampManager(std::function<qint64()> clock = {});

    [[nodiscard]] static TimeStampManager& shared();

    // The server-corrected Unix time in whole seconds.
    [[nodiscard]] qint64 currentTimestamp() const;
    // Records the server's Unix time: a difference of more than timeThreshold becomes the offset, a smaller one
    // clears it.
    void updateServerTime(qint64 serverTime);
    [[nodiscard]] qint64 timeAdjustDiff() const { return timeAdjustDiff_.load(); }
    void reset() { timeAdjustDiff_.store(0); }

private:
    [[nodiscard]] qint64 now() const;

    std::function<qint64()> clock_;
    std::atomic<qint64> timeAdjustDiff_{0};
};

} // namespace corvale
