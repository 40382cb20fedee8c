#include "platform/sdk/StoreReview.h"

#include "platform/core/Log.h"
#include "platform/core/SharedInstances.h"

#include <mutex>

namespace corvale {

namespace {
std::mutex& sharedMutex() {
    static std::mutex m;
    return m;
}
std::unique_ptr<StoreReview>& sharedSlot() {
    static std::unique_ptr<StoreReview> slot;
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

StoreReview& StoreReview::shared() {
    std::lock_guard lock(sharedMutex());
    auto& slot = sharedSlot();
    registerResetOnce();
    if (!slot)
        slot = std::make_unique<DesktopStoreReview>();
    return *slot;
}

void StoreReview::setShared(std::unique_ptr<StoreReview> review) {
    std::lock_guard lock(sharedMutex());
    registerResetOnce();
    sharedSlot() = std::move(review);
}

void DesktopStoreReview::requestReview(QWindow*) {
    Log::line(QStringLiteral("ℹ️ [StoreReview] 桌面平台没有应用内评分面板"));
}

} // namespace corvale
