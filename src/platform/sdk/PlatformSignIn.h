#pragma once

#include "platform/core/Error.h"

#include <QString>

#include <functional>
#include <memory>
#include <variant>

namespace corvale {

// The platform's own sign-in sheet (an identity provider of the device). It answers once with an identity token
// to hand to the content server, or with an error; a viewer who closes the sheet gets the cancelled error.
// The answer arrives on the main queue. GUI thread only.
class PlatformSignIn {
public:
    static constexpr const char* errorDomain = "PlatformSignIn";
    enum ErrorCode { cancelled = 1001, notAvailable = 1002, failed = 1003 };
    // The identity token as the provider issued it (bytes, expected to be UTF-8 text), or the error.
    using Result = std::variant<QByteArray, Error>;

    virtual ~PlatformSignIn() = default;
    virtual void requestAuthorization(std::function<void(Result)> completion) = 0;

    [[nodiscard]] static Error makeError(ErrorCode code, const QString& description);
    [[nodiscard]] static PlatformSignIn& shared();
    static void setShared(std::unique_ptr<PlatformSignIn> signIn);
};

// A desktop has no identity provider: every request fails with notAvailable ("not available on this device").
class DesktopPlatformSignIn final : public PlatformSignIn {
public:
    void requestAuthorization(std::function<void(Result)> completion) override;
};

} // namespace corvale
