#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

namespace corvale {

// The key-value defaults as the favourites, history and cloud-sync services use them: the typed reads and writes
// they need, over the app's process-wide defaults. Safe from any thread.
class SyncDefaults {
public:
    virtual ~SyncDefaults() = default;

    // The app's standard defaults.
    static SyncDefaults& standard();

    [[nodiscard]] virtual QVariant value(const QString& key) const = 0;
    virtual void set(const QString& key, const QVariant& value) = 0;
    virtual void remove(const QString& key) = 0;
    [[nodiscard]] virtual bool contains(const QString& key) const = 0;

    // Typed reads: absent when the key is missing or holds another kind of value.
    [[nodiscard]] virtual std::optional<QByteArray> data(const QString& key) const;
    [[nodiscard]] virtual std::optional<qint64> integer(const QString& key) const;
    [[nodiscard]] virtual std::optional<bool> boolean(const QString& key) const;
};

} // namespace corvale
