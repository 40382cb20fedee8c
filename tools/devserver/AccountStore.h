#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantList>

#include <mutex>
#include <optional>

namespace devserver {

// One account. A deleted account stays behind as its id and the mark alone, its personal data gone, so that its id
// is never handed out again.
struct Account {
    qint64 id = 0;
    QString email;
    QByteArray salt;
    QByteArray passwordHash; // empty: no password (signed in through the platform only)
    QString nickname;
    QString thirdPartyKey;
    QVariantList auths;
    QString createdAt;
    QString lastLoginTime;
    bool deleted = false;
};

struct Accounts {
    QList<Account> all;
    QMap<QString, qint64> sessions; // SHA-256 digest of the session token → user id
    qint64 nextId = 10001;
};

// The devserver's accounts and their sessions, kept together in "accounts.json" of the data folder so that a
// restarted server knows whom its tokens belong to. Sessions are kept as digests, so the file never holds a usable
// token. Every change is written through before the route that made it answers. Thread-safe.
namespace AccountStore {

// Reads the accounts kept in `dataDir`; later calls with the same folder do nothing. False, with the reason, when
// the file is there but cannot be read: starting empty over it would hand its ids out again.
bool open(const QString& dataDir, QString* error);

// The accounts, locked while this lives.
class Locked final {
public:
    Locked();
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

    Accounts& operator*();
    Accounts* operator->();
    // Writes the accounts crash-safely; whether they were kept.
    [[nodiscard]] bool save();

private:
    std::unique_lock<std::mutex> lock_;
};

// The account a session token belongs to; absent for an unknown or empty token, and for a token whose account is
// deleted or unknown to the server.
[[nodiscard]] std::optional<qint64> userIdForToken(const QString& token);
// The digest under which a session token is kept.
[[nodiscard]] QString digestOf(const QString& token);

} // namespace AccountStore
} // namespace devserver
