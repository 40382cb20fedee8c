#pragma once

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace corvale {

// The frames one pipeline dropped as too late to show (its decoder's or its sinks' quality-of-service messages). A
// pipeline that drops frames has its data and decodes it, only more slowly than its clock runs, as on a busy
// machine; one that shows nothing and drops nothing is waiting for its data. Counted on the pipeline's streaming
// threads; read from any thread.
class LateFrameCounter final {
public:
    // Counts for the first pipeline that `make` creates on this thread (a Qt player makes its pipeline as it is
    // constructed). Should it make none, nothing is ever counted.
    explicit LateFrameCounter(const std::function<void()>& make);

    [[nodiscard]] quint64 count() const { return drops_->count.load(std::memory_order_acquire); }
    // Where in the stream the last dropped frame stood, in seconds; nullopt before the first drop.
    [[nodiscard]] std::optional<double> lastDroppedAt() const;

    struct Drops {
        std::atomic<quint64> count{0};
        // Stream time in nanoseconds; negative while unknown. Written before the count that announces it.
        std::atomic<qint64> lastStreamTimeNs{-1};
    };

private:
    // Shared with the pipeline, which may outlive the counter (or the other way round).
    std::shared_ptr<Drops> drops_;
};

} // namespace corvale
