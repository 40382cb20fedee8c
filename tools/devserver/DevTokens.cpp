#include "DevTokens.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSaveFile>

#include <mutex>

namespace devserver {

namespace {
struct Store {
    std::mutex mutex;
    QString file;
    QMap<QString, qint64> users; // digest → user id
};
Store& store() {
    static Store s;
    return s;
}

void saveLocked(Store& s) {
    if (s.file.isEmpty())
        return;
    QJsonObject tokens;
    for (auto it = s.users.begin(); it != s.users.end(); ++it)
        tokens.insert(it.key(), it.value());
    QSaveFile out(s.file);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(QJsonDocument(QJsonObject{{QStringLiteral("tokens"), tokens}}).toJson());
        out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        out.commit();
    }
}
} // namespace

QString DevTokens::digestOf(const QString& token) {
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

void DevTokens::open(const QString& dataDir) {
    auto& s = store();
    std::lock_guard lock(s.mutex);
    const auto file = QDir(dataDir).filePath(QStringLiteral("dev-tokens.json"));
    if (s.file == file)
        return;
    s.file = file;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return;
    const auto tokens = QJsonDocument::fromJson(in.readAll()).object().value(QStringLiteral("tokens")).toObject();
    for (auto it = tokens.begin(); it != tokens.end(); ++it) {
        if (it.value().isDouble())
            s.users.insert(it.key(), it.value().toInteger());
    }
}

void DevTokens::registerToken(const QString& token, qint64 userId) {
    if (token.isEmpty())
        return;
    auto& s = store();
    std::lock_guard lock(s.mutex);
    s.users.insert(digestOf(token), userId);
    saveLocked(s);
}

void DevTokens::revokeToken(const QString& token) {
    auto& s = store();
    std::lock_guard lock(s.mutex);
    if (s.users.remove(digestOf(token)) > 0)
        saveLocked(s);
}

std::optional<qint64> DevTokens::userIdForToken(const QString& token) {
    if (token.isEmpty())
        return std::nullopt;
    auto& s = store();
    std::lock_guard lock(s.mutex);
    const auto it = s.users.constFind(digestOf(token));
    if (it == s.users.constEnd())
        return std::nullopt;
    return it.value();
}

} // namespace devserver
