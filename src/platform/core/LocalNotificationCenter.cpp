#include "platform/core/LocalNotificationCenter.h"

#include "platform/core/DBusNotificationPresenter.h"
#include "platform/core/MainQueue.h"
#include "platform/core/SharedInstances.h"

#include <QHash>
#include <QPointer>
#include <QTimer>

#include <limits>
#include <mutex>

namespace corvale {

namespace {
std::mutex& sharedLocalNotificationCenterMutex() {
    static std::mutex m;
    return m;
}
std::unique_ptr<LocalNotificationCenter>& sharedLocalNotificationCenterSlot() {
    static std::unique_ptr<LocalNotificationCenter> slot;
    return slot;
}

struct NotificationRefusal {
    QString text;
    [[nodiscard]] QString localizedDescription() const { return text; }
};
} // namespace

struct LocalNotificationCenter::Private {
    std::unique_ptr<NotificationPresenter> presenter;
    std::function<bool(const NotificationRequest&)> filter;
    // Touched on the main thread only; the public calls hop there first.
    QList<NotificationRequest> pending;
    QHash<QString, QTimer*> timers;
    QList<DeliveredNotification> delivered;

    int indexOfPending(const QString& identifier) const {
        for (int i = 0; i < pending.size(); ++i)
            if (pending[i].identifier == identifier)
                return i;
        return -1;
    }
    void stopTimer(const QString& identifier) {
        if (auto* timer = timers.take(identifier)) {
            timer->stop();
            timer->deleteLater();
        }
    }
};

LocalNotificationCenter& LocalNotificationCenter::current() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        SharedInstances::registerReset([] {
            std::unique_ptr<LocalNotificationCenter> old;
            std::lock_guard l(sharedLocalNotificationCenterMutex());
            old = std::move(sharedLocalNotificationCenterSlot());
        });
    });
    std::lock_guard lock(sharedLocalNotificationCenterMutex());
    auto& slot = sharedLocalNotificationCenterSlot();
    if (!slot)
        slot = std::make_unique<LocalNotificationCenter>(std::make_unique<DBusNotificationPresenter>());
    return *slot;
}

LocalNotificationCenter::LocalNotificationCenter(std::unique_ptr<NotificationPresenter> presenter, QObject* parent)
    : QObject(parent)
    , d_(std::make_unique<Private>()) {
    d_->presenter = std::move(presenter);
}

LocalNotificationCenter::~LocalNotificationCenter() = default;

void LocalNotificationCenter::requestAuthorization(std::function<void(bool, std::optional<Error>)> completion) {
    MainQueue::async(this, [completion = std::move(completion)] {
        if (completion)
            completion(true, std::nullopt);
    });
}

void LocalNotificationCenter::add(const NotificationRequest& request, ErrorCompletion completion) {
    MainQueue::async(this, [this, request, completion = std::move(completion)] {
        std::optional<Error> refusal;
        if (request.interval <= 0)
            refusal = Error::from(NotificationRefusal{QStringLiteral("触发间隔必须大于0")});
        else if (request.repeats && request.interval < 60)
            refusal = Error::from(NotificationRefusal{QStringLiteral("重复通知的间隔至少为60秒")});
        if (refusal) {
            if (completion)
                completion(refusal);
            return;
        }
        d_->stopTimer(request.identifier);
        if (const int at = d_->indexOfPending(request.identifier); at >= 0)
            d_->pending.removeAt(at);
        d_->pending.append(request);
        auto* timer = new QTimer(this);
        timer->setSingleShot(!request.repeats);
        // QTimer counts in int milliseconds: intervals beyond about 24 days are capped there.
        const double ms = request.interval * 1000.0;
        timer->setInterval(ms > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                                : static_cast<int>(ms));
        const auto identifier = request.identifier;
        connect(timer, &QTimer::timeout, this, [this, identifier] { deliver(identifier); });
        d_->timers.insert(request.identifier, timer);
        timer->start();
        if (completion)
            completion(std::nullopt);
    });
}

void LocalNotificationCenter::pendingRequests(std::function<void(QList<NotificationRequest>)> completion) const {
    auto* self = const_cast<LocalNotificationCenter*>(this);
    MainQueue::async(self, [self, completion = std::move(completion)] { completion(self->d_->pending); });
}

void LocalNotificationCenter::deliveredNotifications(
    std::function<void(QList<DeliveredNotification>)> completion) const {
    auto* self = const_cast<LocalNotificationCenter*>(this);
    MainQueue::async(self, [self, completion = std::move(completion)] { completion(self->d_->delivered); });
}

void LocalNotificationCenter::removePendingRequests(const QStringList& identifiers) {
    MainQueue::async(this, [this, identifiers] {
        for (const auto& identifier : identifiers) {
            d_->stopTimer(identifier);
            if (const int at = d_->indexOfPending(identifier); at >= 0)
                d_->pending.removeAt(at);
        }
    });
}

void LocalNotificationCenter::removeDeliveredNotifications(const QStringList& identifiers) {
    MainQueue::async(this, [this, identifiers] {
        for (const auto& identifier : identifiers) {
            const auto before = d_->delivered.size();
            d_->delivered.removeIf([&](const DeliveredNotification& n) { return n.request.identifier == identifier; });
            if (d_->delivered.size() != before && d_->presenter)
                d_->presenter->withdraw(identifier);
        }
    });
}

void LocalNotificationCenter::setPresentationFilter(std::function<bool(const NotificationRequest&)> filter) {
    MainQueue::async(this, [this, filter = std::move(filter)] { d_->filter = filter; });
}

void LocalNotificationCenter::fireNow(const QString& identifier) {
    MainQueue::async(this, [this, identifier] { deliver(identifier); });
}

void LocalNotificationCenter::deliver(const QString& identifier) {
    const int at = d_->indexOfPending(identifier);
    if (at < 0)
        return;
    const auto request = d_->pending[at];
    if (!request.repeats) {
        d_->pending.removeAt(at);
        d_->stopTimer(identifier);
    }
    // A repeating notice replaces its earlier delivered copy, as the phone platforms show one per identifier.
    d_->delivered.removeIf([&](const DeliveredNotification& n) { return n.request.identifier == identifier; });
    d_->delivered.append({request, QDateTime::currentDateTimeUtc()});
    const bool present = !d_->filter || d_->filter(request);
    if (present && d_->presenter)
        d_->presenter->show(request);
}

} // namespace corvale
