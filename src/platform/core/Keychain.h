#pragma once

#include "platform/core/KeychainBackend.h"

#include <memory>

namespace corvale {

// Generic-password items by service and account. The process-wide keychain uses the desktop's Secret Service when
// the session bus offers one, else a 0600 file in AppPaths::secretsDirectory() (outside the settings folder). With
// CORVALE_HOME set (tests, portable runs) it always uses the file, so nothing leaves that folder.
// Secrets are never logged. Safe from any thread; calls block the caller for as long as the backend takes.
class Keychain final {
public:
    static Keychain& shared();
    // Makes shared() use `backend` (tests install a fake). Reset with the other shared instances.
    static void setSharedBackend(std::shared_ptr<KeychainBackend> backend);
    // The backend shared() picks when none was installed.
    static std::shared_ptr<KeychainBackend> makeDefaultBackend();

    explicit Keychain(std::shared_ptr<KeychainBackend> backend);

    [[nodiscard]] KeychainReadResult get(const QString& service, const QString& account) const;
    // Stores `data` under service and account, replacing an existing item without a moment in which it is lost.
    KeychainStatus set(const QString& service, const QString& account, const QByteArray& data);
    // notFound when there was no such item.
    KeychainStatus remove(const QString& service, const QString& account);

    [[nodiscard]] const std::shared_ptr<KeychainBackend>& backend() const { return backend_; }

private:
    std::shared_ptr<KeychainBackend> backend_;
};

} // namespace corvale
