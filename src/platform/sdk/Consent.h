#pragma once

#include "platform/core/Error.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace corvale {

// The consent-management SDK: a consent-information update, the consent form when one is required, the
// privacy-options form, and whether ads may be requested. Completions may arrive on any thread; callers move them
// to the main queue before they touch UI or app state.
class Consent {
public:
    enum class Status { unknown = 0, required = 1, notRequired = 2, obtained = 3 };
    enum class PrivacyOptionsRequirementStatus { unknown, required, notRequired };
    struct RequestParameters {
        bool tagForUnderAgeOfConsent = false;
    };
    using Completion = std::function<void(std::optional<Error>)>;

    virtual ~Consent() = default;

    virtual void requestConsentInfoUpdate(const RequestParameters& parameters, Completion completion) = 0;
    // Loads the consent form and presents it over `presenter` (a view controller, or none) when one is required.
    virtual void loadAndPresentIfRequired(QObject* presenter, Completion completion) = 0;
    virtual void presentPrivacyOptionsForm(QObject* presenter, Completion completion) = 0;
    [[nodiscard]] virtual bool canRequestAds() const = 0;
    [[nodiscard]] virtual Status consentStatus() const = 0;
    [[nodiscard]] virtual PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const = 0;

    // The process's consent SDK: the desktop one unless a test installed another.
    [[nodiscard]] static Consent& shared();
    static void setShared(std::unique_ptr<Consent> consent);
};

// The desktop: no consent form exists here and no ads are personalised, so consent is not required, ads may be
// requested, and both steps answer at once (on the main queue, as the SDK answers on a thread of its own).
class DesktopConsent final : public Consent {
public:
    void requestConsentInfoUpdate(const RequestParameters& parameters, Completion completion) override;
    void loadAndPresentIfRequired(QObject* presenter, Completion completion) override;
    void presentPrivacyOptionsForm(QObject* presenter, Completion completion) override;
    [[nodiscard]] bool canRequestAds() const override { return true; }
    [[nodiscard]] Status consentStatus() const override { return Status::notRequired; }
    [[nodiscard]] PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const override {
        return PrivacyOptionsRequirementStatus::notRequired;
    }
};

} // namespace corvale
