#pragma once

#include <QByteArray>
#include <QString>

namespace corvale {

// How a keychain call ended. `notFound`: the store answered and holds no such item. `unavailable`: the store could
// not be reached or is locked, so nothing is known about the item. `error`: the store answered with a failure.
enum class KeychainStatus {
    success,
    notFound,
    unavailable,
    error,
};

[[nodiscard]] QString describe(KeychainStatus status);

// The answer of a read: the item's bytes when `status` is success.
struct KeychainReadResult {
    KeychainStatus status = KeychainStatus::notFound;
    QByteArray data;
    [[nodiscard]] bool isSuccess() const { return status == KeychainStatus::success; }
};

// Where generic-password items live, keyed by service and account. Implementations are safe from any thread and
// never log a secret.
class KeychainBackend {
public:
    virtual ~KeychainBackend() = default;

    [[nodiscard]] virtual KeychainReadResult read(const QString& service, const QString& account) = 0;
    // Stores `data`, replacing an existing item in one step (the old value stays until the new one is in place).
    virtual KeychainStatus write(const QString& service, const QString& account, const QByteArray& data) = 0;
    // Removes the item; notFound when there was none.
    virtual KeychainStatus remove(const QString& service, const QString& account) = 0;
    [[nodiscard]] virtual QString name() const = 0;
};

} // namespace corvale
