/*
 * Parses a user profile from bytes or a JSON object, writes it back and picks the name to display.
 * Bytes are first parsed into an object and then take the same path as an object, so both entry
 * points apply the same field rules. Parsing stops at the first bad field and reports it through
 * the optional error pointer, which stays untouched on success. Absent and null optional keys end
 * up alike, and writing leaves both out.
 */
#include "Models/UserInfo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>

namespace corvale {

namespace {

// A JSON number with an integral value within the 64-bit range.
std::optional<qint64> integerOf(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // The cut lies just below 2^63, about 9.22e18, so what passes fits a qint64.
    if (!std::isfinite(d) || std::trunc(d) != d || std::abs(d) > 9.2e18)
        return std::nullopt;
    // Asks the JSON value and not the double, which would round 9007199254740993 to
    // 9007199254740992.
    return value.toInteger();
}

// The result says whether the record is still acceptable, not whether the key was there: absent or
// null returns true and leaves `out` as it was.
bool optionalText(const QJsonObject& o, const char* key, std::optional<QString>& out, QString& error) {
    const auto value = o.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isString()) {
        error = QStringLiteral("%1 is not a string").arg(QLatin1String(key));
        return false;
    }
    out = value.toString();
    return true;
}

} // namespace

std::optional<UserInfo> UserInfo::fromJson(const QJsonObject& o, QString* error) {
    QString failure;
    // Returns the empty result itself, so a check can report and leave in one statement. A null
    // `error` just drops the reason.
    const auto fail = [&](const QString& why) -> std::optional<UserInfo> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    UserInfo user;
    const auto id = integerOf(o.value(QStringLiteral("id")));
    if (!id)
        return fail(QStringLiteral("id is not an integer"));
    user.id = *id;
    const auto email = o.value(QStringLiteral("email"));
    if (!email.isString())
        return fail(QStringLiteral("email is not a string"));
    user.email = email.toString();
    // The chain stops at the first false, so `failure` names the first bad key in this order.
    if (!optionalText(o, "nickname", user.nickname, failure) || !optionalText(o, "avatar", user.avatar, failure) ||
        !optionalText(o, "mobile", user.mobile, failure) || !optionalText(o, "uuid", user.uuid, failure) ||
        !optionalText(o, "last_login_time", user.lastLoginTime, failure) ||
        !optionalText(o, "created_at", user.createdAt, failure) ||
        !optionalText(o, "updated_at", user.updatedAt, failure))
        return fail(failure);
    if (const auto status = o.value(QStringLiteral("status")); !status.isUndefined() && !status.isNull()) {
        const auto value = integerOf(status);
        if (!value)
            return fail(QStringLiteral("status is not an integer"));
        user.status = *value;
    }
    if (const auto auths = o.value(QStringLiteral("auths")); !auths.isUndefined() && !auths.isNull()) {
        if (!auths.isArray())
            return fail(QStringLiteral("auths is not an array"));
        // An empty array still sets auths, to an empty list, which differs from an absent key and
        // is written back as an empty array.
        QList<AuthData> list;
        for (const auto& entry : auths.toArray()) {
            if (!entry.isObject())
                return fail(QStringLiteral("auths entry is not an object"));
            QString why;
            const auto auth = AuthData::fromJson(entry.toObject(), &why);
            // One entry that AuthData refuses fails the whole profile, with that entry's reason
            // passed on.
            if (!auth)
                return fail(why);
            list.append(*auth);
        }
        user.auths = list;
    }
    return user;
}

std::optional<UserInfo> UserInfo::fromJsonData(const QByteArray& data, QString* error) {
    QJsonParseError parse{};
    const auto document = QJsonDocument::fromJson(data, &parse);
    // Well-formed JSON may still be an array at the top, which has no parse error and so needs its
    // own message.
    if (parse.error != QJsonParseError::NoError || !document.isObject()) {
        if (error)
            *error = parse.error != QJsonParseError::NoError ? parse.errorString() : QStringLiteral("not an object");
        return std::nullopt;
    }
    return fromJson(document.object(), error);
}

QJsonObject UserInfo::toJson() const {
    QJsonObject o{{QStringLiteral("id"), id}, {QStringLiteral("email"), email}};
    // Generic because the optionals hold either text or a qint64, both of which QJsonValue can be
    // built from; an empty one adds no key.
    const auto put = [&o](const char* key, const auto& field) {
        if (field)
            o.insert(QLatin1String(key), QJsonValue(*field));
    };
    put("nickname", nickname);
    put("avatar", avatar);
    put("mobile", mobile);
    put("uuid", uuid);
    // Handled apart from put, since the list has to be converted entry by entry.
    if (auths) {
        QJsonArray array;
        for (const auto& auth : *auths)
            array.append(auth.toJson());
        o.insert(QStringLiteral("auths"), array);
    }
    put("status", status);
    put("last_login_time", lastLoginTime);
    put("created_at", createdAt);
    put("updated_at", updatedAt);
    return o;
}

QString UserInfo::displayName() const {
    if (nickname && !nickname->isEmpty())
        return *nickname;
    // With id 42 and an empty or absent nickname this gives "User_42".
    return QStringLiteral("User_%1").arg(id);
}

} // namespace corvale
