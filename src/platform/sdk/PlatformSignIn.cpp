#include "platform/sdk/PlatformSignIn.h"

#include "platform/core/Localization.h"
#include "platform/core/MainQueue.h"
#include "platform/core/SharedSlot.h"

namespace corvale {

Error PlatformSignIn::makeError(ErrorCode code, const QString& description) {
    return Error::from(PlatformError{QString::fromLatin1(errorDomain), int(code), description});
}

PlatformSignIn& PlatformSignIn::shared() {
    return SharedSlot<PlatformSignIn, DesktopPlatformSignIn>::get();
}

void PlatformSignIn::setShared(std::unique_ptr<PlatformSignIn> signIn) {
    SharedSlot<PlatformSignIn, DesktopPlatformSignIn>::set(std::move(signIn));
}

void DesktopPlatformSignIn::requestAuthorization(std::function<void(Result)> completion) {
    // Answered on the next turn, as a provider's sheet would: the caller's state is settled before it hears back.
    MainQueue::async([completion = std::move(completion)] {
        if (completion)
            completion(makeError(notAvailable, Localization::text("platformSignInNotAvailable")));
    });
}

} // namespace corvale
