#pragma once

#include "platform/core/Error.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace corvale {

// The ad-mediation SDK: started once with an application identifier; the completion may run on any thread.
class MobileAds {
public:
    using Completion = std::function<void(std::optional<Error>)>;

    virtual ~MobileAds() = default;
    virtual void start(const QString& applicationIdentifier, Completion completion) = 0;

    [[nodiscard]] static MobileAds& shared();
    static void setShared(std::unique_ptr<MobileAds> ads);
};

// The desktop shows no ads: the SDK "starts" at once, answering from a worker thread as the real SDK does.
class DesktopMobileAds final : public MobileAds {
public:
    void start(const QString& applicationIdentifier, Completion completion) override;
};

} // namespace corvale
