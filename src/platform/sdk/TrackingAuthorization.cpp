#include "platform/sdk/TrackingAuthorization.h"

#include "platform/core/MainQueue.h"
#include "platform/core/SharedInstances.h"

#include <mutex>

namespace corvale {

namespace {
std::mutex& sharedMutex() {
    static std::mutex m;
    return m;
}
std::unique_ptr<TrackingAuthorization>& sharedSlot() {
    static std::unique_ptr<TrackingAuthorization> slot;
    return slot;
}
void registerResetOnce() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        SharedInstances::registerReset([] {
            std::lock_guard l(sharedMutex());
            sharedSlot().reset();
        });
    });
}
} // namespace

TrackingAuthorization& TrackingAuthorization::shared() {
    std::lock_guard lock(sharedMutex());
    auto& slot = sharedSlot();
    registerResetOnce();
    if (!slot)
        slot = std::make_unique<DesktopTrackingAuthorization>();
    return *slot;
}

void TrackingAuthorization::setShared(std::unique_ptr<TrackingAuthorization> tracking) {
    std::lock_guard lock(sharedMutex());
    registerResetOnce();
    sharedSlot() = std::move(tracking);
}

void DesktopTrackingAuthorization::requestAuthorization(std::function<void(Status)> completion) {
    MainQueue::async([completion = std::move(completion)] { completion(Status::denied); });
}

} // namespace corvale
