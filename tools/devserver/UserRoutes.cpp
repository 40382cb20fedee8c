// Accounts: e-mail registration with codes (printed on the console, not mailed), e-mail and platform sign-in,
// password reset, binding, the profile and account deletion. Sessions are random tokens in memory; GET
// /devserver/expire-sessions ends them all, so the next call that needs one answers 100005. GET
// /devserver/email-code?email=&use_type= gives the last code sent, for tests.
#include "DevTokens.h"
#include "Protocol.h"
#include "RealtimeStore.h"
#include "RouteGroup.h"
#include "platform/core/Log.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>
#include <QUuid>

#include <httplib.h>

#include <cstdio>
#include <mutex>

namespace devserver {

namespace {

struct User {
    qint64 id = 0;
    QString email;
    QByteArray salt;
    QByteArray passwordHash;
    QString nickname;
    QString thirdPartyKey;
    QVariantList auths;
    QString createdAt;
    QString lastLoginTime;
};

struct Users {
    std::mutex mutex;
    QList<User> all;
    QMap<QString, qint64> sessions;           // token → user id
    QMap<QPair<QString, int>, QString> codes; // (e-mail, use type) → code
    qint64 nextId = 10001;
};

Users& users() {
    static Users u;
    return u;
}

QByteArray hashPassword(const QByteArray& salt, const QString& password) {
    return QCryptographicHash::hash(salt + password.toUtf8(), QCryptographicHash::Sha256);
}

QString nowText() {
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

User* findByEmail(Users& u, const QString& email) {
    for (auto& user : u.all)
        if (!email.isEmpty() && user.email.compare(email, Qt::CaseInsensitive) == 0)
            return &user;
    return nullptr;
}

User* findById(Users& u, qint64 id) {
    for (auto& user : u.all)
        if (user.id == id)
            return &user;
    return nullptr;
}

User* sessionUser(Users& u, const httplib::Request& request) {
    const auto token = Protocol::token(request);
    if (token.isEmpty() || !u.sessions.contains(token))
        return nullptr;
    return findById(u, u.sessions.value(token));
}

QVariantMap userInfo(const User& user) {
    return {{QStringLiteral("id"), user.id},
            {QStringLiteral("email"), user.email},
            {QStringLiteral("nickname"), user.nickname},
            {QStringLiteral("avatar"), QString()},
            {QStringLiteral("uuid"), QStringLiteral("u-%1").arg(user.id)},
            {QStringLiteral("auths"), user.auths},
            {QStringLiteral("status"), 1},
            {QStringLiteral("last_login_time"), user.lastLoginTime},
            {QStringLiteral("created_at"), user.createdAt},
            {QStringLiteral("updated_at"), user.lastLoginTime}};
}

Reply signIn(Users& u, User& user) {
    const auto token = QUuid::createUuid().toString(QUuid::Id128) + QUuid::createUuid().toString(QUuid::Id128);
    u.sessions.insert(token, user.id);
    // The realtime-database tree decides who may touch which users/<id> node by the same token.
    DevTokens::registerToken(token, user.id);
    user.lastLoginTime = nowText();
    return Reply::ok(QVariantMap{{QStringLiteral("token"), token}, {QStringLiteral("user_info"), userInfo(user)}});
}

User& createUser(Users& u, const QString& email) {
    User user;
    user.id = u.nextId++;
    user.email = email;
    user.nickname = email.isEmpty() ? QStringLiteral("User_%1").arg(user.id) : email.section(QLatin1Char('@'), 0, 0);
    user.createdAt = nowText();
    u.all.append(user);
    return u.all.last();
}

void setPassword(User& user, const QString& password) {
    user.salt = QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    user.passwordHash = hashPassword(user.salt, password);
}

bool takeCode(Users& u, const QString& email, int useType, const QString& code) {
    const QPair<QString, int> key{email.toLower(), useType};
    if (code.isEmpty() || u.codes.value(key) != code)
        return false;
    u.codes.remove(key);
    return true;
}

Reply expired() {
    return Reply::error(QStringLiteral("100005"), QStringLiteral("登录已过期，请重新登录"));
}
Reply badCode() {
    return Reply::error(QStringLiteral("100104"), QStringLiteral("验证码错误或已过期"));
}
Reply badRequest() {
    return Reply::error(QStringLiteral("100001"), QStringLiteral("参数错误"));
}

const RouteGroup accounts("users", 30, [](Context& context) {
    auto& server = context.server;

    Protocol::handle(server, QStringLiteral("POST"), QStringLiteral("/qorn/user/email/code/send"),
                     [](const QVariantMap& params, const httplib::Request& request) {
                         const auto email = params.value(QStringLiteral("email")).toString().trimmed();
                         const int useType = params.value(QStringLiteral("use_type")).toInt();
                         if (!email.contains(QLatin1Char('@')) || useType < 1 || useType > 3)
                             return badRequest();
                         auto& u = users();
                         std::lock_guard lock(u.mutex);
                         const auto* existing = findByEmail(u, email);
                         if (useType == 1 && existing)
                             return Reply::error(QStringLiteral("100102"), QStringLiteral("该邮箱已注册"));
                         if (useType == 2 && !existing)
                             return Reply::error(QStringLiteral("100103"), QStringLiteral("账号不存在"));
                         if (useType == 3) {
                             if (!sessionUser(u, request))
                                 return expired();
                             if (existing)
                                 return Reply::error(QStringLiteral("100102"), QStringLiteral("该邮箱已注册"));
                         }
                         const auto code = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10,
                                                                    QLatin1Char('0'));
                         u.codes.insert({email.toLower(), useType}, code);
                         std::printf("📧 e-mail code for %s (use_type %d): %s\n",
                                     qPrintable(corvale::maskedEmailForLog(email)), useType, qPrintable(code));
                         std::fflush(stdout);
                         return Reply::ok();
                     });
    Protocol::handle(
        server, QStringLiteral("POST"), QStringLiteral("/qorn/user/email/register"),
        [](const QVariantMap& params, const httplib::Request&) {
            const auto email = params.value(QStringLiteral("email")).toString().trimmed();
            const auto password = params.value(QStringLiteral("password")).toString();
            if (!email.contains(QLatin1Char('@')) || password.isEmpty())
                return badRequest();
            auto& u = users();
            std::lock_guard lock(u.mutex);
            if (findByEmail(u, email))
                return Reply::error(QStringLiteral("100102"), QStringLiteral("该邮箱已注册"));
            if (!takeCode(u, email, 1, params.value(QStringLiteral("code")).toString()))
                return badCode();
            auto& user = createUser(u, email);
            setPassword(user, password);
            user.auths.append(QVariantMap{{QStringLiteral("auth_type"), 4}, {QStringLiteral("auth_email"), email}});
            // A new account is signed in at once, as a sign-in would answer.
            return signIn(u, user);
        });
    Protocol::handle(server, QStringLiteral("POST"), QStringLiteral("/qorn/user/email/login"),
                     [](const QVariantMap& params, const httplib::Request&) {
                         auto& u = users();
                         std::lock_guard lock(u.mutex);
                         auto* user = findByEmail(u, params.value(QStringLiteral("email")).toString().trimmed());
                         if (!user || user->passwordHash.isEmpty() ||
                             hashPassword(user->salt, params.value(QStringLiteral("password")).toString()) !=
                                 user->passwordHash)
                             return Reply::error(QStringLiteral("100101"), QStringLiteral("邮箱或密码错误"));
                         return signIn(u, *user);
                     });
    Protocol::handle(server, QStringLiteral("POST"), QStringLiteral("/qorn/user/login/third"),
                     [](const QVariantMap& params, const httplib::Request&) {
                         const auto identity = params.value(QStringLiteral("auth_token")).toString();
                         if (params.value(QStringLiteral("auth_type")).toInt() != 1 || identity.isEmpty())
                             return badRequest();
                         const auto key = QString::fromLatin1(
                             QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256).toHex());
                         auto& u = users();
                         std::lock_guard lock(u.mutex);
                         User* user = nullptr;
                         for (auto& candidate : u.all)
                             if (candidate.thirdPartyKey == key)
                                 user = &candidate;
                         if (!user) {
                             user = &createUser(u, QStringLiteral("relay%1@privaterelay.test").arg(u.nextId));
                             user->thirdPartyKey = key;
                             user->auths.append(QVariantMap{{QStringLiteral("auth_type"), 1}});
                         }
                         return signIn(u, *user);
                     });
    Protocol::handle(server, QStringLiteral("POST"), QStringLiteral("/qorn/user/email/password/reset"),
                     [](const QVariantMap& params, const httplib::Request&) {
                         const auto email = params.value(QStringLiteral("email")).toString().trimmed();
                         const auto password = params.value(QStringLiteral("password")).toString();
                         auto& u = users();
                         std::lock_guard lock(u.mutex);
                         auto* user = findByEmail(u, email);
                         if (!user)
                             return Reply::error(QStringLiteral("100103"), QStringLiteral("账号不存在"));
                         if (password.isEmpty())
                             return badRequest();
                         if (!takeCode(u, email, 2, params.value(QStringLiteral("code")).toString()))
                             return badCode();
                         setPassword(*user, password);
                         return Reply::ok();
                     });
    Protocol::handle(
        server, QStringLiteral("POST"), QStringLiteral("/qorn/user/bind/auth"),
        [](const QVariantMap& params, const httplib::Request& request) {
            auto& u = users();
            std::lock_guard lock(u.mutex);
            auto* user = sessionUser(u, request);
            if (!user)
                return expired();
            const int type = params.value(QStringLiteral("auth_type")).toInt();
            if (type == 1) {
                if (params.value(QStringLiteral("auth_token")).toString().isEmpty())
                    return badRequest();
                user->auths.append(QVariantMap{{QStringLiteral("auth_type"), 1}});
                return Reply::ok();
            }
            if (type != 4)
                return badRequest();
            const auto email = params.value(QStringLiteral("email")).toString().trimmed();
            const auto password = params.value(QStringLiteral("password")).toString();
            if (!email.contains(QLatin1Char('@')) || password.isEmpty())
                return badRequest();
            if (findByEmail(u, email))
                return Reply::error(QStringLiteral("100102"), QStringLiteral("该邮箱已注册"));
            if (!takeCode(u, email, 3, params.value(QStringLiteral("code")).toString()))
                return badCode();
            user->email = email;
            setPassword(*user, password);
            user->auths.append(QVariantMap{{QStringLiteral("auth_type"), 4}, {QStringLiteral("auth_email"), email}});
            return Reply::ok();
        });
    Protocol::handle(server, QStringLiteral("GET"), QStringLiteral("/qorn/user/info"),
                     [](const QVariantMap&, const httplib::Request& request) {
                         auto& u = users();
                         std::lock_guard lock(u.mutex);
                         const auto* user = sessionUser(u, request);
                         return user ? Reply::ok(userInfo(*user)) : expired();
                     });

    // Deleting the account: the user, every session of it and its realtime-database node go; the answer comes
    // only after all three are gone.
    Protocol::handle(server, QStringLiteral("POST"), QStringLiteral("/qorn/user/delete"),
                     [](const QVariantMap&, const httplib::Request& request) {
                         auto& u = users();
                         std::lock_guard lock(u.mutex);
                         const auto* user = sessionUser(u, request);
                         if (!user)
                             return expired();
                         const qint64 id = user->id;
                         for (auto it = u.sessions.begin(); it != u.sessions.end();) {
                             if (it.value() == id) {
                                 DevTokens::revokeToken(it.key());
                                 it = u.sessions.erase(it);
                             } else {
                                 ++it;
                             }
                         }
                         u.all.removeIf([id](const User& candidate) { return candidate.id == id; });
                         RealtimeStore::removeUserNode(id);
                         std::printf("🗑️ account %lld deleted\n", static_cast<long long>(id));
                         std::fflush(stdout);
                         return Reply::ok();
                     });

    server.Get("/devserver/expire-sessions", [](const httplib::Request&, httplib::Response& response) {
        auto& u = users();
        std::lock_guard lock(u.mutex);
        for (auto it = u.sessions.cbegin(); it != u.sessions.cend(); ++it)
            DevTokens::revokeToken(it.key());
        u.sessions.clear();
        response.set_content("expired", "text/plain");
    });
    server.Get("/devserver/email-code", [](const httplib::Request& request, httplib::Response& response) {
        auto& u = users();
        std::lock_guard lock(u.mutex);
        const auto code = u.codes.value({QString::fromStdString(request.get_param_value("email")).toLower(),
                                         std::atoi(request.get_param_value("use_type").c_str())});
        if (code.isEmpty())
            response.status = 404;
        response.set_content(code.toStdString(), "text/plain");
    });
});

} // namespace
} // namespace devserver
