#pragma once

#include "platform/core/Error.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace corvale {

// What a local notification shows.
struct NotificationContent {
    QString title;
    QString body;
    bool defaultSound = true;
};

// A notification to deliver `interval` seconds after it was added, and again every `interval` when it repeats.
struct NotificationRequest {
    QString identifier;
    NotificationContent content;
    double interval = 0;
    bool repeats = false;
};

struct DeliveredNotification {
    NotificationRequest request;
    QDateTime date;
};

// Shows a delivered notification to the viewer (the desktop's notification service) and takes it away again.
class NotificationPresenter {
public:
    virtual ~NotificationPresenter() = default;
    virtual void show(const NotificationRequest& request) = 0;
    virtual void withdraw(const QString& identifier) = 0;
};

// The app's local notifications: pending requests that fire on timers while the app runs, and the delivered list,
// both addressable by identifier. Delivered notices are shown through a NotificationPresenter (the desktop's
// notification service over D-Bus when the session offers one). Callable from any thread; timers and completions
// run on the main thread.
class LocalNotificationCenter final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LocalNotificationCenter)
public:
    using ErrorCompletion = std::function<void(std::optional<Error>)>;

    // The process-wide centre, presenting through D-Bus where available. Tests get a fresh one per test.
    static LocalNotificationCenter& current();

    explicit LocalNotificationCenter(std::unique_ptr<NotificationPresenter> presenter, QObject* parent = nullptr);
    ~LocalNotificationCenter() override;

    // The desktop needs no permission: granted, answered on the main queue.
    void requestAuthorization(std::function<void(bool granted, std::optional<Error>)> completion);
    // Adds a request, replacing a pending one with the same identifier. A repeating interval below 60 s or an
    // interval that is not positive is refused with an error, as the phone platforms refuse it.
    void add(const NotificationRequest& request, ErrorCompletion completion = {});
    void pendingRequests(std::function<void(QList<NotificationRequest>)> completion) const;
    void deliveredNotifications(std::function<void(QList<DeliveredNotification>)> completion) const;
    void removePendingRequests(const QStringList& identifiers);
    void removeDeliveredNotifications(const QStringList& identifiers);

    // Decides whether a delivered notification is shown (true) or only recorded; the shell's delegate sets it.
    void setPresentationFilter(std::function<bool(const NotificationRequest&)> filter);

    // Delivers a pending request now, as if its timer fired (tests stand in for the clock with it).
    void fireNow(const QString& identifier);

private:
    struct Private;
    std::unique_ptr<Private> d_;
    void deliver(const QString& identifier);
};

} // namespace corvale
