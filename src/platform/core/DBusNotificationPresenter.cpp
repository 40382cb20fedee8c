#include "platform/core/DBusNotificationPresenter.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QHash>
#include <QVariantMap>

namespace corvale {

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
} // namespace

struct DBusNotificationPresenter::Shown {
    QHash<QString, uint> ids;
};

DBusNotificationPresenter::DBusNotificationPresenter()
    : shown_(std::make_shared<Shown>()) {}

void DBusNotificationPresenter::show(const NotificationRequest& request) {
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto message = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    QVariantMap hints;
    if (!request.content.defaultSound)
        hints.insert(QStringLiteral("suppress-sound"), true);
    const uint replaces = shown_->ids.value(request.identifier, 0);
    message << QCoreApplication::applicationName() << replaces << QString() << request.content.title
            << request.content.body << QStringList() << hints << -1;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, 5000));
    std::weak_ptr<Shown> weak = shown_;
    const auto identifier = request.identifier;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [weak, identifier](QDBusPendingCallWatcher* w) {
                         const QDBusPendingReply<uint> reply = *w;
                         if (auto shown = weak.lock(); shown && reply.isValid())
                             shown->ids.insert(identifier, reply.value());
                         w->deleteLater();
                     });
}

void DBusNotificationPresenter::withdraw(const QString& identifier) {
    const auto it = shown_->ids.constFind(identifier);
    if (it == shown_->ids.constEnd())
        return;
    const uint id = *it;
    shown_->ids.remove(identifier);
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto message = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("CloseNotification"));
    message << id;
    bus.asyncCall(message);
}

} // namespace corvale
