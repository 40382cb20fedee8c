#include "platform/core/Keychain.h"

#include "platform/core/FileKeychainBackend.h"
#include "platform/core/SecretServiceKeychainBackend.h"
#include "platform/core/SharedInstances.h"

#include <mutex>

namespace corvale {

namespace {

std::mutex& sharedKeychainMutex() {
    static std::mutex m;
    return m;
}

std::unique_ptr<Keychain>& sharedKeychainInstance() {
    static std::unique_ptr<Keychain> instance;
    return instance;
}

void registerResetOnce() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        SharedInstances::registerReset([] {
            std::unique_ptr<Keychain> old;
            std::lock_guard lock(sharedKeychainMutex());
            old = std::move(sharedKeychainInstance());
        });
    });
}

} // namespace

QString describe(KeychainStatus status) {
    switch (status) {
    case KeychainStatus::success:
        return QStringLiteral("success");
    case KeychainStatus::notFound:
        return QStringLiteral("item not found");
    case KeychainStatus::unavailable:
        return QStringLiteral("keychain unavailable");
    case KeychainStatus::error:
        return QStringLiteral("keychain error");
    }
    return {};
}

Keychain& Keychain::shared() {
    registerResetOnce();
    std::lock_guard lock(sharedKeychainMutex());
    auto& instance = sharedKeychainInstance();
    if (!instance)
        instance = std::make_unique<Keychain>(makeDefaultBackend());
    return *instance;
}

void Keychain::setSharedBackend(std::shared_ptr<KeychainBackend> backend) {
    registerResetOnce();
    std::lock_guard lock(sharedKeychainMutex());
    sharedKeychainInstance() = std::make_unique<Keychain>(std::move(backend));
}

std::shared_ptr<KeychainBackend> Keychain::makeDefaultBackend() {
    if (qEnvironmentVariableIsEmpty("CORVALE_HOME") && SecretServiceKeychainBackend::isOffered())
        return std::make_shared<SecretServiceKeychainBackend>();
    return std::make_shared<FileKeychainBackend>(FileKeychainBackend::defaultFilePath());
}

Keychain::Keychain(std::shared_ptr<KeychainBackend> backend)
    : backend_(std::move(backend)) {}

KeychainReadResult Keychain::get(const QString& service, const QString& account) const {
    return backend_->read(service, account);
}

KeychainStatus Keychain::set(const QString& service, const QString& account, const QByteArray& data) {
    return backend_->write(service, account, data);
}

KeychainStatus Keychain::remove(const QString& service, const QString& account) {
    return backend_->remove(service, account);
}

} // namespace corvale
