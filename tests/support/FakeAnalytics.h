#pragma once

#include "platform/sdk/Analytics.h"

#include <QList>
#include <QStringList>

#include <mutex>

namespace corvale::test {

// Records every event in order.
class FakeAnalytics final : public Analytics {
public:
    struct Event {
        QString name;
        QVariantMap parameters;
    };

    void logEvent(const QString& name, const QVariantMap& parameters) override {
        std::lock_guard lock(mutex_);
        events_.append({name, parameters});
    }
    [[nodiscard]] QList<Event> events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    [[nodiscard]] QStringList names() const {
        QStringList out;
        for (const auto& e : events())
            out.append(e.name);
        return out;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        events_.clear();
    }

private:
    mutable std::mutex mutex_;
    QList<Event> events_;
};

} // namespace corvale::test
