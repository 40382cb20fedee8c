#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace corvale {

// The facts about this installation that must outlive the app's defaults: the device id, the install date and the
// rated flag, each kept in the defaults and in a keychain item (service "com.Corvale.keychain"), read from the
// defaults first. The same primitives hold the session token. Type-level only; safe from any thread.
class KeychainService final {
public:
    KeychainService() = delete;

    static const QString service;            // "com.Corvale.keychain"
    static const QString deviceIdAccount;    // "com.Corvale.device.id", also the defaults key
    static const QString installDateAccount; // "com.Corvale.install.date"
    static const QString ratedAccount;       // "com.Corvale.rated.status"

    // The item's text; none when absent, unreadable or not UTF-8.
    [[nodiscard]] static std::optional<QString> read(const QString& account);
    // Replaces the item (no moment without it).
    static void save(const QString& account, const QString& value);
    static void remove(const QString& account);

    [[nodiscard]] static QString getOrCreateDeviceId();
    static void saveDeviceId(const QString& deviceId);
    [[nodiscard]] static std::optional<QDateTime> installDate();
    static void recordInstallDateIfNeeded();
    static void saveInstallDate(const QDateTime& date);
    [[nodiscard]] static bool hasRatedApp();
    static void setRatedApp(bool rated);
};

// The process-wide device id, filled once from KeychainService::getOrCreateDeviceId by the first reader.
class DeviceIDManager final {
public:
    DeviceIDManager() = delete;
    [[nodiscard]] static QString currentDeviceId();
};

} // namespace corvale
