/*
 * Answers the consent requests of a desktop, where each one ends by queuing its completion with no
 * error, and reaches the process's shared Consent object through SharedSlot.
 */
#include "platform/sdk/Consent.h"

#include "platform/core/MainQueue.h"
#include "platform/core/SharedSlot.h"

#include <mutex>

namespace corvale {

Consent& Consent::shared() {
    return SharedSlot<Consent, DesktopConsent>::get();
}

void Consent::setShared(std::unique_ptr<Consent> consent) {
    SharedSlot<Consent, DesktopConsent>::set(std::move(consent));
}

void DesktopConsent::requestConsentInfoUpdate(const RequestParameters&, Completion completion) {
    // Queued instead of called here, so the caller's own code has returned before the completion
    // runs.
    MainQueue::async([completion = std::move(completion)] { completion(std::nullopt); });
}

void DesktopConsent::loadAndPresentIfRequired(QObject*, Completion completion) {
    MainQueue::async([completion = std::move(completion)] { completion(std::nullopt); });
}

void DesktopConsent::presentPrivacyOptionsForm(QObject*, Completion completion) {
    MainQueue::async([completion = std::move(completion)] { completion(std::nullopt); });
}

} // namespace corvale
