#pragma once

#include <QString>

namespace corvale {

// The application's activation notices, posted on the default notification centre by the app shell.
namespace ApplicationNotifications {
inline QString didBecomeActive() {
    return QStringLiteral("UIApplicationDidBecomeActiveNotification");
}
inline QString willEnterForeground() {
    return QStringLiteral("UIApplicationWillEnterForegroundNotification");
}
} // namespace ApplicationNotifications

} // namespace corvale
