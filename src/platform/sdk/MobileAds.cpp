/*
 * Reaches the shared MobileAds object through SharedSlot and, on the desktop, answers a start with
 * no error from GlobalQueue, so completions must not assume the main thread.
 */
#include "platform/sdk/MobileAds.h"

#include "platform/core/MainQueue.h"
#include "platform/core/SharedSlot.h"

#include <mutex>

namespace corvale {

MobileAds& MobileAds::shared() {
    return SharedSlot<MobileAds, DesktopMobileAds>::get();
}

void MobileAds::setShared(std::unique_ptr<MobileAds> ads) {
    SharedSlot<MobileAds, DesktopMobileAds>::set(std::move(ads));
}

void DesktopMobileAds::start(const QString&, Completion completion) {
    GlobalQueue::async([completion = std::move(completion)] { completion(std::nullopt); });
}

} // namespace corvale
