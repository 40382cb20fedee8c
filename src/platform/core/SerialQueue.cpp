#include "platform/core/SerialQueue.h"

#include <future>

namespace corvale {

namespace {
thread_local const SerialQueue* currentQueue = nullptr;
}

SerialQueue::SerialQueue(QString label)
    : label_(std::move(label))
    , worker_([this] { run(); }) {}

SerialQueue::~SerialQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void SerialQueue::async(std::function<void()> block) {
    {
        std::lock_guard lock(mutex_);
        blocks_.push_back(std::move(block));
    }
    wake_.notify_one();
}

void SerialQueue::sync(const std::function<void()>& block) {
    if (isCurrent()) {
        block();
        return;
    }
    std::promise<void> done;
    async([&] {
        block();
        done.set_value();
    });
    done.get_future().wait();
}

bool SerialQueue::isCurrent() const {
    return currentQueue == this;
}

void SerialQueue::run() {
    currentQueue = this;
    for (;;) {
        std::function<void()> block;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !blocks_.empty(); });
            if (blocks_.empty())
                return;
            block = std::move(blocks_.front());
            blocks_.pop_front();
        }
        block();
    }
}

BarrierQueue::BarrierQueue(QString label)
    : writes_(std::move(label)) {}

BarrierQueue::~BarrierQueue() = default;

void BarrierQueue::read(const std::function<void()>& block) {
    // Inside a write, which already runs alone: waiting for the writes submitted so far would wait for itself.
    if (writes_.isCurrent()) {
        block();
        return;
    }
    {
        std::unique_lock lock(mutex_);
        const auto mustSee = submitted_;
        changed_.wait(lock, [&] { return completed_ >= mustSee && !writing_; });
        ++readers_;
    }
    block();
    {
        std::lock_guard lock(mutex_);
        --readers_;
    }
    changed_.notify_all();
}

void BarrierQueue::asyncBarrier(std::function<void()> block) {
    {
        std::lock_guard lock(mutex_);
        ++submitted_;
    }
    writes_.async([this, block = std::move(block)] {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return readers_ == 0; });
            writing_ = true;
        }
        block();
        {
            std::lock_guard lock(mutex_);
            writing_ = false;
            ++completed_;
        }
        changed_.notify_all();
    });
}

void BarrierQueue::syncBarrier(const std::function<void()>& block) {
    if (writes_.isCurrent()) {
        block();
        return;
    }
    std::promise<void> done;
    asyncBarrier([&] {
        block();
        done.set_value();
    });
    done.get_future().wait();
}

} // namespace corvale
