#pragma once

#include <QString>

namespace corvale {

// The content server's paths. The first eleven have dedicated operations on APIService; callers send the others
// through APIService::request.
namespace APIEndpoint {

inline const QString assignedVideos = QStringLiteral("/qorn/show/assign/list");
inline const QString recommendVideos = QStringLiteral("/qorn/show/recommend/list");
inline const QString banners = QStringLiteral("/qorn/market/banner/list");
inline const QString showDetail = QStringLiteral("/qorn/show/detail");
inline const QString episodeDetail = QStringLiteral("/qorn/episode/detail");
inline const QString episodeDownload = QStringLiteral("/qorn/episode/download");
inline const QString searchShows = QStringLiteral("/qorn/show/search");
inline const QString loginWithThirdParty = QStringLiteral("/qorn/user/login/third");
inline const QString loginWithEmail = QStringLiteral("/qorn/user/email/login");
inline const QString sendEmailCode = QStringLiteral("/qorn/user/email/code/send");
inline const QString resetPassword = QStringLiteral("/qorn/user/email/password/reset");

inline const QString showList = QStringLiteral("/qorn/show/list");
inline const QString classList = QStringLiteral("/qorn/class/list");
inline const QString bindAuth = QStringLiteral("/qorn/user/bind/auth");
inline const QString registerWithEmail = QStringLiteral("/qorn/user/email/register");
inline const QString versionCheck = QStringLiteral("/qorn/version/check");
inline const QString userInfo = QStringLiteral("/qorn/user/info");
inline const QString remoteConfig = QStringLiteral("/qorn/abtest/config");

} // namespace APIEndpoint
} // namespace corvale
