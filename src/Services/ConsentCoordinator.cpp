#include "Services/ConsentCoordinator.h"

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/sdk/Consent.h"

#include <QPointer>

namespace corvale {

ConsentCoordinator::ConsentCoordinator(Consent& consent, QObject* parent)
    : QObject(parent)
    , consent_(consent) {}

void ConsentCoordinator::requestConsent(QObject* presenter, std::function<void()> completion) {
    Consent::RequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    auto& consent = consent_;
    QPointer<ConsentCoordinator> self(this);
    QPointer<QObject> presenterRef(presenter);
    consent.requestConsentInfoUpdate(
        parameters, [self, presenterRef, &consent, completion = std::move(completion)](std::optional<Error> error) {
            if (error)
                Log::line(QStringLiteral("❌ [ConsentCoordinator] 同意信息更新失败: ") + error->localizedDescription());
            MainQueue::async([self, presenterRef, &consent, completion] {
                consent.loadAndPresentIfRequired(
                    presenterRef.data(), [self, &consent, completion](std::optional<Error> formError) {
                        // The form may answer on the SDK's thread; the tracking prompt and any UI that follow must run
                        // on the main thread.
                        MainQueue::async([self, &consent, completion, formError] {
                            if (formError)
                                Log::line(QStringLiteral("❌ [ConsentCoordinator] 同意表单加载或展示失败: ") +
                                          formError->localizedDescription());
                            const bool canRequestAds = consent.canRequestAds();
                            const int status = static_cast<int>(consent.consentStatus());
                            const bool privacyRequired = self && consent.privacyOptionsRequirementStatus() ==
                                                                     Consent::PrivacyOptionsRequirementStatus::required;
                            Log::line(QStringLiteral("✅ [ConsentCoordinator] 同意流程结束: canRequestAds=%1, "
                                                     "consentStatus=%2, privacyOptionsRequired=%3")
                                          .arg(canRequestAds ? QStringLiteral("true") : QStringLiteral("false"))
                                          .arg(status)
                                          .arg(privacyRequired ? QStringLiteral("true") : QStringLiteral("false")));
                            if (completion)
                                completion();
                        });
                    });
            });
        });
}

} // namespace corvale
