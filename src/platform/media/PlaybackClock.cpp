#include "platform/media/PlaybackClock.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace corvale {

namespace {

class SystemTimer final : public PlaybackTimer {
public:
    SystemTimer(int ms, bool repeats, QObject* context, std::function<void()> block)
        : context_(context)
        , hasContext_(context != nullptr)
        , block_(std::move(block)) {
        timer_ = new QTimer();
        timer_->setSingleShot(!repeats);
        timer_->setInterval(ms);
        QObject::connect(timer_, &QTimer::timeout, timer_, [this] { fire(); });
        timer_->start();
    }
    ~SystemTimer() override { invalidate(); }

    void invalidate() override {
        // Dropping the self-reference may end this object: it is released last, after every member access.
        auto keep = std::move(self);
        if (timer_) {
            timer_->stop();
            timer_->deleteLater();
            timer_ = nullptr;
        }
        block_ = nullptr;
    }
    [[nodiscard]] bool isValid() const override { return timer_ != nullptr; }

    // The block of a one-shot timer keeps its handle alive until it has run.
    std::shared_ptr<PlaybackTimer> self;

private:
    void fire() {
        auto keep = self;
        if (hasContext_ && !context_) {
            invalidate();
            return;
        }
        auto block = block_;
        if (timer_ && timer_->isSingleShot()) {
            invalidate();
        }
        if (block) {
            block();
        }
    }

    QTimer* timer_ = nullptr;
    QPointer<QObject> context_;
    bool hasContext_;
    std::function<void()> block_;
};

class SystemClock final : public PlaybackClock {
public:
    SystemClock() { elapsed_.start(); }
    [[nodiscard]] double now() const override { return static_cast<double>(elapsed_.nsecsElapsed()) / 1e9; }
    std::shared_ptr<PlaybackTimer> schedule(int ms, bool repeats, QObject* context,
                                            std::function<void()> block) override {
        auto timer = std::make_shared<SystemTimer>(ms, repeats, context, std::move(block));
        if (!repeats) {
            timer->self = timer;
        }
        return timer;
    }

private:
    QElapsedTimer elapsed_;
};

PlaybackClock*& installed() {
    static PlaybackClock* clock = nullptr;
    return clock;
}

} // namespace

PlaybackClock& PlaybackClock::shared() {
    static SystemClock system;
    return installed() ? *installed() : system;
}

void PlaybackClock::setShared(PlaybackClock* clock) {
    installed() = clock;
}

} // namespace corvale
