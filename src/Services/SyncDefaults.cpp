#include "Services/SyncDefaults.h"

#include "platform/core/UserDefaults.h"

namespace corvale {

namespace {

// The app's persisted defaults; looked up on every call, so a test's fresh standard store is the one used.
class StandardDefaults final : public SyncDefaults {
public:
    QVariant value(const QString& key) const override { return UserDefaults::standard().value(key); }
    void set(const QString& key, const QVariant& value) override { UserDefaults::standard().set(key, value); }
    void remove(const QString& key) override { UserDefaults::standard().remove(key); }
    bool contains(const QString& key) const override { return UserDefaults::standard().contains(key); }
    std::optional<QByteArray> data(const QString& key) const override { return UserDefaults::standard().data(key); }
    std::optional<qint64> integer(const QString& key) const override { return UserDefaults::standard().integer(key); }
    std::optional<bool> boolean(const QString& key) const override { return UserDefaults::standard().boolean(key); }
};

} // namespace

SyncDefaults& SyncDefaults::standard() {
    static StandardDefaults instance;
    return instance;
}

std::optional<QByteArray> SyncDefaults::data(const QString& key) const {
    const auto v = value(key);
    if (v.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return v.toByteArray();
}

std::optional<qint64> SyncDefaults::integer(const QString& key) const {
    const auto v = value(key);
    bool ok = false;
    const auto n = v.toLongLong(&ok);
    if (!v.isValid() || !ok)
        return std::nullopt;
    return n;
}

std::optional<bool> SyncDefaults::boolean(const QString& key) const {
    const auto v = value(key);
    if (!v.isValid())
        return std::nullopt;
    return v.toBool();
}

} // namespace corvale
