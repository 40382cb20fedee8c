/*
 * Reaches the shared TrackingAuthorization object through SharedSlot and answers a desktop
 * permission request without a prompt.
 */
#include "platform/sdk/TrackingAuthorization.h"

#include "platform/core/MainQueue.h"
#include "platform/core/SharedSlot.h"

#include <mutex>

namespace corvale {

TrackingAuthorization& TrackingAuthorization::shared() {
    return SharedSlot<TrackingAuthorization, DesktopTrackingAuthorization>::get();
}

void TrackingAuthorization::setShared(std::unique_ptr<TrackingAuthorization> tracking) {
    SharedSlot<TrackingAuthorization, DesktopTrackingAuthorization>::set(std::move(tracking));
}

void DesktopTrackingAuthorization::requestAuthorization(std::function<void(Status)> completion) {
    // The queued answer is the same value that status() returns, so a caller sees denied both
    // before and after it asks.
    MainQueue::async([completion = std::move(completion)] { completion(Status::denied); });
}

} // namespace corvale
