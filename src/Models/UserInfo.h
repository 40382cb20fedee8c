#pragma once

#include "Models/AuthData.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace corvale {

// The signed-in viewer's profile, as the server sends it and as the device stores it.
struct UserInfo {
    qint64 id = 0;
    QString email;
    std::optional<QString> nickname;
    std::optional<QString> avatar;
    std::optional<QString> mobile;
    std::optional<QString> uuid;
    std::optional<QList<AuthData>> auths;
    std::optional<qint64> status;
    std::optional<QString> lastLoginTime;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    // "id" must be a JSON integer and "email" text; an optional key may be absent or null, any other type fails
    // the whole record (so does an "auths" entry without an integer "auth_type").
    [[nodiscard]] static std::optional<UserInfo> fromJson(const QJsonObject& object, QString* error = nullptr);
    [[nodiscard]] static std::optional<UserInfo> fromJsonData(const QByteArray& data, QString* error = nullptr);
    // "id" and "email" always, every optional field only when present.
    [[nodiscard]] QJsonObject toJson() const;
    // The nickname when present and not empty, else "User_" and the id.
    [[nodiscard]] QString displayName() const;

    [[nodiscard]] bool operator==(const UserInfo&) const = default;
};

} // namespace corvale
