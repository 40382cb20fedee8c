/*
 * Converts one sign-in method between JSON and AuthData. fromJson accepts only a whole number as
 * the type, and toJson omits an absent e-mail.
 */
#include "Models/AuthData.h"

#include <QJsonValue>

#include <cmath>

namespace corvale {

std::optional<AuthData> AuthData::fromJson(const QJsonObject& object, QString* error) {
    const auto value = object.value(QStringLiteral("auth_type"));
    const double d = value.toDouble();
    const bool integral = value.isDouble() && std::isfinite(d) && std::trunc(d) == d && std::abs(d) <= 9.2e18;
    const auto type = integral ? std::optional<qint64>(value.toInteger()) : std::nullopt;
    if (!type) {
        if (error)
            *error = QStringLiteral("auth_type is not an integer");
        return std::nullopt;
    }
    AuthData auth;
    auth.authType = *type;
    if (const auto email = object.value(QStringLiteral("auth_email")); email.isString())
        auth.authEmail = email.toString();
    return auth;
}

QJsonObject AuthData::toJson() const {
    QJsonObject o{{QStringLiteral("auth_type"), authType}};
    if (authEmail)
        o.insert(QStringLiteral("auth_email"), *authEmail);
    return o;
}

} // namespace corvale
