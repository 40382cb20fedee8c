#pragma once

#include <QString>

namespace corvale {

// Process-wide notification names of the app, posted on the default notification centre.
namespace AppNotificationNames {

inline const QString userDidLogin = QStringLiteral("userDidLogin");
inline const QString userDidLogout = QStringLiteral("userDidLogout");
inline const QString userInfoDidUpdate = QStringLiteral("userInfoDidUpdate");
// Its object (not its user info) is {"hasLocalData": bool}.
inline const QString showSyncAlertAfterLogin = QStringLiteral("showSyncAlertAfterLogin");
inline const QString showLogoutDataChoice = QStringLiteral("showLogoutDataChoice");

} // namespace AppNotificationNames
} // namespace corvale
