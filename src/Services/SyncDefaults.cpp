#include "Services/SyncDefaults.h"

#include "platform/core/SharedInstances.h"

#include <QMap>

#include <memory>
#include <mutex>

namespace corvale {

namespace {

// Held in memory until the platform's persisted defaults are wired in here.
class MemoryDefaults final : public SyncDefaults {
public:
    QVariant value(const QString& key) const override {
        std::lock_guard lock(mutex_);
        return values_.value(key);
    }
    void set(const QString& key, const QVariant& value) override {
        std::lock_guard lock(mutex_);
        if (value.isValid())
            values_.insert(key, value);
        else
            values_.remove(key);
    }
    void remove(const QString& key) override {
        std::lock_guard lock(mutex_);
        values_.remove(key);
    }
    bool contains(const QString& key) const override {
        std::lock_guard lock(mutex_);
        return values_.contains(key);
    }

private:
    mutable std::mutex mutex_;
    QMap<QString, QVariant> values_;
};

std::mutex standardMutex;
std::unique_ptr<SyncDefaults> standardInstance;

} // namespace

SyncDefaults& SyncDefaults::standard() {
    std::lock_guard lock(standardMutex);
    if (!standardInstance) {
        standardInstance = std::make_unique<MemoryDefaults>();
        static std::once_flag once;
        std::call_once(once, [] {
            SharedInstances::registerReset([] {
                std::lock_guard lock(standardMutex);
                standardInstance.reset();
            });
        });
    }
    return *standardInstance;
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
