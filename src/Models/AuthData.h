#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace corvale {

// One sign-in method bound to the account: 1 Apple, 2 Google, 4 e-mail.
struct AuthData {
    qint64 authType = 0;
    std::optional<QString> authEmail;

    // None when "auth_type" is not a JSON integer; an unreadable "auth_email" only leaves authEmail absent.
    [[nodiscard]] static std::optional<AuthData> fromJson(const QJsonObject& object, QString* error = nullptr);
    [[nodiscard]] QJsonObject toJson() const;

    [[nodiscard]] bool operator==(const AuthData&) const = default;
};

} // namespace corvale
