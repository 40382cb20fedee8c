#include "platform/sdk/Consent.h"

#include "platform/core/MainQueue.h"
#include "platform/core/SharedInstances.h"

#include <mutex>

namespace corvale {

namespace {
std::mutex& sharedMutex() {
    static std::mutex m;
    return m;
}
std::unique_ptr<Consent>& sharedSlot() {
    static std::unique_ptr<Consent> slot;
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

Consent& Consent::shared() {
    std::lock_guard lock(sharedMutex());
    registerResetOnce();
    auto& slot = sharedSlot();
    if (!slot)
        slot = std::make_unique<DesktopConsent>();
    return *slot;
}

void Consent::setShared(std::unique_ptr<Consent> consent) {
    std::lock_guard lock(sharedMutex());
    registerResetOnce();
    sharedSlot() = std::move(consent);
}

void DesktopConsent::requestConsentInfoUpdate(const RequestParameters&, Completion completion) {
    MainQueue::async([completion = std::move(completion)] { completion(std::nullopt); });
}

void DesktopConsent::loadAndPresentIfRequired(QObject*, Completion completion) {
    MainQueue::async([completion = std::move(completion)] { completion(std::nullopt); });
}

void DesktopConsent::presentPrivacyOptionsForm(QObject*, Completion completion) {
    MainQueue::async([completion = std::move(completion)] { completion(std::nullopt); });
}

} // namespace corvale
