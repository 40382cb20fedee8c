#pragma once

#include "platform/core/AppLifecycle.h"

#include <QString>

namespace corvale {

// The application's activation notices, posted on the default notification centre by the app shell.
namespace ApplicationNotifications {
inline QString didBecomeActive() {
    return AppLifecycle::didBecomeActiveNotification;
}
inline QString willEnterForeground() {
    return AppLifecycle::willEnterForegroundNotification;
}
} // namespace ApplicationNotifications

} // namespace corvale
