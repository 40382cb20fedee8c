#pragma once

#include "platform/core/KeychainBackend.h"

namespace corvale {

// Keychain items in the desktop's Secret Service (through libsecret), as generic passwords with the attributes
// "service" and "account". Replacing an item is one store call, which the service performs in place.
class SecretServiceKeychainBackend final : public KeychainBackend {
public:
    SecretServiceKeychainBackend() = default;

    // Whether the session bus has a Secret Service running or activatable. Answers within about a second, also
    // when there is no session bus at all.
    [[nodiscard]] static bool isOffered();

    KeychainReadResult read(const QString& service, const QString& account) override;
    KeychainStatus write(const QString& service, const QString& account, const QByteArray& data) override;
    KeychainStatus remove(const QString& service, const QString& account) override;
    [[nodiscard]] QString name() const override { return QStringLiteral("secret-service"); }
};

} // namespace corvale
