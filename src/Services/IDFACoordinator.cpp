/*
 * Asks the platform for tracking permission while its status is still undetermined and otherwise
 * just runs the caller's completion. The flag records that the question is settled, either by a
 * known status or by an answer, and short-cuts later calls.
 */
#include "Services/IDFACoordinator.h"

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/sdk/TrackingAuthorization.h"

#include <QPointer>

namespace corvale {

IDFACoordinator::IDFACoordinator(TrackingAuthorization& tracking, QObject* parent)
    : QObject(parent)
    , tracking_(tracking) {}

void IDFACoordinator::requestTrackingAuthorization(std::function<void()> completion) {
    if (hasRequestedIDFA_) {
        Log::line(QStringLiteral("ℹ️ [IDFACoordinator] 已请求过跟踪权限"));
        if (completion)
            completion();
        return;
    }
    const auto status = tracking_.status();
    if (status != TrackingAuthorization::Status::notDetermined) {
        Log::line(QStringLiteral("ℹ️ [IDFACoordinator] 跟踪权限状态已确定(%1)，无需请求")
                      .arg(static_cast<int>(status)));
        hasRequestedIDFA_ = true;
        if (completion)
            completion();
        return;
    }
    // The answer can come after this object is gone; the weak pointer then skips the flag, and the
    // completion still runs.
    QPointer<IDFACoordinator> self(this);
    tracking_.requestAuthorization([self, completion = std::move(completion)](TrackingAuthorization::Status) {
        MainQueue::async([self, completion] {
            if (self)
                self->hasRequestedIDFA_ = true;
            if (completion)
                completion();
        });
    });
}

} // namespace corvale
