#include "platform/sdk/MobileAds.h"

#include "platform/core/MainQueue.h"
#include "platform/core/SharedInstances.h"

#include <mutex>

namespace corvale {

namespace {
std::mutex& sharedMutex() {
    static std::mutex m;
    return m;
}
std::unique_ptr<MobileAds>& sharedSlot() {
    static std::unique_ptr<MobileAds> slot;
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

MobileAds& MobileAds::shared() {
    std::lock_guard lock(sharedMutex());
    auto& slot = sharedSlot();
    registerResetOnce();
    if (!slot)
        slot = std::make_unique<DesktopMobileAds>();
    return *slot;
}

void MobileAds::setShared(std::unique_ptr<MobileAds> ads) {
    std::lock_guard lock(sharedMutex());
    registerResetOnce();
    sharedSlot() = std::move(ads);
}

void DesktopMobileAds::start(const QString&, Completion completion) {
    GlobalQueue::async([completion = std::move(completion)] { completion(std::nullopt); });
}

} // namespace corvale
