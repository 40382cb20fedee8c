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
// Posted by the tab bar's sync prompts after each outcome.
inline const QString syncAlertDismissed = QStringLiteral("syncAlertDismissed");
// Posted by the settings screen after it writes "showRecommendTab"; the tab bar rebuilds its tabs.
inline const QString showRecommendTabChanged = QStringLiteral("showRecommendTabChanged");

} // namespace AppNotificationNames
} // namespace corvale
