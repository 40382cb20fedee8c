#include "platform/core/NetworkPathMonitor.h"

#include "platform/core/MainQueue.h"
#include "platform/core/SerialQueue.h"
#include "platform/core/SystemNetworkPathSource.h"

#include <mutex>

namespace corvale {

struct NetworkPathMonitor::State {
    // Guards the fields below; never held while the handler runs.
    mutable std::mutex mutex;
    NetworkPath latest;
    bool running = false;
    quint64 generation = 0; // each start() begins a new one; deliveries of an older one are dropped
    SerialQueue* queue = nullptr;
    UpdateHandler handler;

    // Held while the handler runs, so cancel() returns only once no handler is running (a handler may cancel).
    std::recursive_mutex delivering;

    void report(const NetworkPath& path, quint64 forGeneration) {
        SerialQueue* target = nullptr;
        {
            std::lock_guard lock(mutex);
            latest = path;
            if (!running || generation != forGeneration)
                return;
            target = queue;
        }
        auto deliver = [self = selfWeak, path, forGeneration] {
            if (auto s = self.lock())
                s->deliver(path, forGeneration);
        };
        if (target)
            target->async(std::move(deliver));
        else
            MainQueue::async(std::move(deliver));
    }

    void deliver(const NetworkPath& path, quint64 forGeneration) {
        std::lock_guard deliveryLock(delivering);
        UpdateHandler h;
        {
            std::lock_guard lock(mutex);
            if (!running || generation != forGeneration)
                return;
            h = handler;
        }
        if (h)
            h(path);
    }

    std::weak_ptr<State> selfWeak;
};

NetworkPathMonitor::NetworkPathMonitor()
    : NetworkPathMonitor(std::make_shared<SystemNetworkPathSource>()) {}

NetworkPathMonitor::NetworkPathMonitor(std::shared_ptr<NetworkPathSource> source)
    : source_(std::move(source))
    , state_(std::make_shared<State>()) {
    state_->selfWeak = state_;
    state_->latest = source_->currentPath();
}

NetworkPathMonitor::~NetworkPathMonitor() {
    cancel();
}

void NetworkPathMonitor::start(UpdateHandler handler, SerialQueue* queue) {
    quint64 generation = 0;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->running)
            return;
        state_->running = true;
        state_->queue = queue;
        state_->handler = std::move(handler);
        generation = ++state_->generation;
    }
    std::weak_ptr<State> weak = state_;
    source_->start([weak, generation](const NetworkPath& path) {
        if (auto s = weak.lock())
            s->report(path, generation);
    });
    // Read after the source started, so no change falls between this path and the first report.
    state_->report(source_->currentPath(), generation);
}

void NetworkPathMonitor::cancel() {
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->running)
            return;
        state_->running = false;
        state_->handler = nullptr;
    }
    source_->stop();
    // Wait for a handler that is running right now on another thread.
    std::lock_guard deliveryLock(state_->delivering);
}

NetworkPath NetworkPathMonitor::currentPath() const {
    std::lock_guard lock(state_->mutex);
    return state_->latest;
}

} // namespace corvale
