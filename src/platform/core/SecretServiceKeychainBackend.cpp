// libsecret's GLib headers use "signals" as an identifier, which Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "platform/core/SecretServiceKeychainBackend.h"

#include "platform/core/Log.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFile>

#include <unistd.h>

namespace corvale {

namespace {

constexpr auto secretsServiceName = "org.freedesktop.secrets";
constexpr int probeTimeoutMs = 500;

const SecretSchema* schema() {
    static const SecretSchema s = {
        "com.Corvale.GenericPassword",
        SECRET_SCHEMA_NONE,
        {
            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
    return &s;
}

// Sorts a libsecret failure into the keychain's statuses: a locked collection or a service that cannot be reached
// is "unavailable", anything else an error. The message is logged; it never holds the secret.
KeychainStatus statusOf(GError* error, const char* operation) {
    KeychainStatus status = KeychainStatus::error;
    if (error->domain == SECRET_ERROR && error->code == SECRET_ERROR_IS_LOCKED)
        status = KeychainStatus::unavailable;
    else if (error->domain == G_DBUS_ERROR || error->domain == G_IO_ERROR)
        status = KeychainStatus::unavailable;
    Log::line(QStringLiteral("❌ [Keychain] Secret Service %1 failed: %2")
                  .arg(QLatin1String(operation), QString::fromUtf8(error->message)));
    g_error_free(error);
    return status;
}

} // namespace

bool SecretServiceKeychainBackend::isOffered() {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        !QFile::exists(QStringLiteral("/run/user/%1/bus").arg(::getuid())))
        return false;
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const auto name = QString::fromLatin1(secretsServiceName);
    auto hasOwner =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    hasOwner << name;
    const QDBusReply<bool> owned = bus.call(hasOwner, QDBus::Block, probeTimeoutMs);
    if (owned.isValid() && owned.value())
        return true;
    auto activatable =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListActivatableNames"));
    const QDBusReply<QStringList> names = bus.call(activatable, QDBus::Block, probeTimeoutMs);
    return names.isValid() && names.value().contains(name);
}

KeychainReadResult SecretServiceKeychainBackend::read(const QString& service, const QString& account) {
    GError* error = nullptr;
    const auto s = service.toUtf8();
    const auto a = account.toUtf8();
    SecretValue* value = secret_password_lookup_binary_sync(schema(), nullptr, &error, "service", s.constData(),
                                                            "account", a.constData(), nullptr);
    if (error)
        return {statusOf(error, "read"), {}};
    if (!value)
        return {KeychainStatus::notFound, {}};
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    QByteArray data(bytes, static_cast<qsizetype>(length));
    secret_value_unref(value);
    return {KeychainStatus::success, data};
}

KeychainStatus SecretServiceKeychainBackend::write(const QString& service, const QString& account,
                                                   const QByteArray& data) {
    GError* error = nullptr;
    const auto s = service.toUtf8();
    const auto a = account.toUtf8();
    const auto label = (service + QLatin1Char('/') + account).toUtf8();
    SecretValue* value = secret_value_new(data.constData(), data.size(), "application/octet-stream");
    // The service replaces an item with the same attributes in place.
    const gboolean stored =
        secret_password_store_binary_sync(schema(), SECRET_COLLECTION_DEFAULT, label.constData(), value, nullptr,
                                          &error, "service", s.constData(), "account", a.constData(), nullptr);
    secret_value_unref(value);
    if (error)
        return statusOf(error, "write");
    return stored ? KeychainStatus::success : KeychainStatus::error;
}

KeychainStatus SecretServiceKeychainBackend::remove(const QString& service, const QString& account) {
    GError* error = nullptr;
    const auto s = service.toUtf8();
    const auto a = account.toUtf8();
    const gboolean removed = secret_password_clear_sync(schema(), nullptr, &error, "service", s.constData(), "account",
                                                        a.constData(), nullptr);
    if (error)
        return statusOf(error, "remove");
    return removed ? KeychainStatus::success : KeychainStatus::notFound;
}

} // namespace corvale
