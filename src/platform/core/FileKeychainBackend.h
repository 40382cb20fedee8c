#pragma once

#include "platform/core/KeychainBackend.h"

#include <mutex>

namespace corvale {

// Keychain items in one file readable only by the user (mode 0600, in a 0700 folder), used when no Secret Service
// is offered. Every change writes a new file beside the old one and renames it over, so replacing an item never
// leaves a moment in which it is lost. Safe from any thread; a lock file keeps two processes from interleaving.
class FileKeychainBackend final : public KeychainBackend {
public:
    // Keeps its items in `filePath` (its folder is created when missing).
    explicit FileKeychainBackend(QString filePath);
    // The default file: "keychain.json" in AppPaths::secretsDirectory().
    static QString defaultFilePath();

    KeychainReadResult read(const QString& service, const QString& account) override;
    KeychainStatus write(const QString& service, const QString& account, const QByteArray& data) override;
    KeychainStatus remove(const QString& service, const QString& account) override;
    [[nodiscard]] QString name() const override { return QStringLiteral("file"); }
    [[nodiscard]] const QString& filePath() const { return path_; }

private:
    QString path_;
    std::mutex mutex_;
};

} // namespace corvale
