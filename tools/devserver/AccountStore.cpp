#include "AccountStore.h"

#include "DataFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace devserver {

namespace {

struct Store {
    std::mutex mutex;
    QString file;
    Accounts accounts;
};

Store& accountStore() {
    static Store s;
    return s;
}

QJsonObject accountJson(const Account& account) {
    if (account.deleted)
        return {{QStringLiteral("id"), account.id}, {QStringLiteral("deleted"), true}};
    return {{QStringLiteral("id"), account.id},
            {QStringLiteral("email"), account.email},
            {QStringLiteral("salt"), QString::fromLatin1(account.salt.toHex())},
            {QStringLiteral("passwordHash"), QString::fromLatin1(account.passwordHash.toHex())},
            {QStringLiteral("nickname"), account.nickname},
            {QStringLiteral("thirdPartyKey"), account.thirdPartyKey},
            {QStringLiteral("auths"), QJsonArray::fromVariantList(account.auths)},
            {QStringLiteral("createdAt"), account.createdAt},
            {QStringLiteral("lastLoginTime"), account.lastLoginTime}};
}

Account accountOf(const QJsonObject& json) {
    Account account;
    account.id = json.value(QStringLiteral("id")).toInteger();
    account.deleted = json.value(QStringLiteral("deleted")).toBool();
    account.email = json.value(QStringLiteral("email")).toString();
    account.salt = QByteArray::fromHex(json.value(QStringLiteral("salt")).toString().toLatin1());
    account.passwordHash = QByteArray::fromHex(json.value(QStringLiteral("passwordHash")).toString().toLatin1());
    account.nickname = json.value(QStringLiteral("nickname")).toString();
    account.thirdPartyKey = json.value(QStringLiteral("thirdPartyKey")).toString();
    account.auths = json.value(QStringLiteral("auths")).toArray().toVariantList();
    account.createdAt = json.value(QStringLiteral("createdAt")).toString();
    account.lastLoginTime = json.value(QStringLiteral("lastLoginTime")).toString();
    return account;
}

std::optional<Accounts> parseAccounts(const QByteArray& bytes) {
    QJsonParseError error{};
    const auto document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const auto root = document.object();
    Accounts accounts;
    for (const auto& value : root.value(QStringLiteral("users")).toArray()) {
        const auto account = accountOf(value.toObject());
        if (account.id <= 0)
            return std::nullopt;
        accounts.all.append(account);
        accounts.nextId = std::max(accounts.nextId, account.id + 1);
    }
    // Never below an id already given, whatever the file says.
    accounts.nextId = std::max(accounts.nextId, root.value(QStringLiteral("nextId")).toInteger());
    const auto sessions = root.value(QStringLiteral("sessions")).toObject();
    for (auto it = sessions.begin(); it != sessions.end(); ++it)
        if (it.value().isDouble())
            accounts.sessions.insert(it.key(), it.value().toInteger());
    return accounts;
}

} // namespace

bool AccountStore::open(const QString& dataDir, QString* error) {
    auto& s = accountStore();
    std::lock_guard lock(s.mutex);
    const auto file = QDir(dataDir).filePath(QStringLiteral("accounts.json"));
    if (s.file == file)
        return true;
    QFile in(file);
    if (!in.exists()) {
        s.file = file;
        return true;
    }
    std::optional<Accounts> accounts;
    if (in.open(QIODevice::ReadOnly))
        accounts = parseAccounts(in.readAll());
    if (!accounts) {
        if (error)
            *error = QStringLiteral("%1 cannot be read; move it away to start without accounts").arg(file);
        return false;
    }
    s.file = file;
    s.accounts = std::move(*accounts);
    return true;
}

AccountStore::Locked::Locked()
    : lock_(accountStore().mutex) {}

Accounts& AccountStore::Locked::operator*() {
    return accountStore().accounts;
}

Accounts* AccountStore::Locked::operator->() {
    return &accountStore().accounts;
}

bool AccountStore::Locked::save() {
    const auto& s = accountStore();
    if (s.file.isEmpty())
        return true;
    QJsonArray users;
    for (const auto& account : s.accounts.all)
        users.append(accountJson(account));
    QJsonObject sessions;
    for (auto it = s.accounts.sessions.begin(); it != s.accounts.sessions.end(); ++it)
        sessions.insert(it.key(), it.value());
    const QJsonObject root{{QStringLiteral("nextId"), s.accounts.nextId},
                           {QStringLiteral("users"), users},
                           {QStringLiteral("sessions"), sessions}};
    return DataFile::write(s.file, QJsonDocument(root).toJson(QJsonDocument::Compact));
}

QString AccountStore::digestOf(const QString& token) {
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

std::optional<qint64> AccountStore::userIdForToken(const QString& token) {
    if (token.isEmpty())
        return std::nullopt;
    Locked accounts;
    const auto it = accounts->sessions.constFind(digestOf(token));
    if (it == accounts->sessions.constEnd())
        return std::nullopt;
    for (const auto& account : accounts->all)
        if (account.id == it.value())
            return account.deleted ? std::nullopt : std::optional<qint64>(account.id);
    return std::nullopt;
}

} // namespace devserver
