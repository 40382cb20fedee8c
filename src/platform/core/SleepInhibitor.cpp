#include "platform/core/SleepInhibitor.h"

#include "platform/core/Log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>

namespace corvale {

struct DBusSleepInhibitor::State {
    bool wanted = false;
    bool requestInFlight = false;
    QDBusUnixFileDescriptor lock;
    bool reportedUnavailable = false;
};

DBusSleepInhibitor::DBusSleepInhibitor()
    : state_(std::make_shared<State>()) {}

DBusSleepInhibitor::~DBusSleepInhibitor() {
    state_->wanted = false;
    state_->lock = QDBusUnixFileDescriptor();
}

void DBusSleepInhibitor::acquire() {
    state_->wanted = true;
    if (state_->lock.isValid() || state_->requestInFlight)
        return;
    auto bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        if (!std::exchange(state_->reportedUnavailable, true))
            Log::line(QStringLiteral("ℹ️ [SleepInhibitor] 系统总线不可用，无法阻止休眠"));
        return;
    }
    auto message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    message << QStringLiteral("sleep") << QStringLiteral("Corvale") << QStringLiteral("Downloads in progress")
            << QStringLiteral("block");
    state_->requestInFlight = true;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, 5000));
    std::weak_ptr<State> weak = state_;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [weak](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
        w->deleteLater();
        auto state = weak.lock();
        if (!state)
            return;
        state->requestInFlight = false;
        if (!reply.isValid()) {
            if (!std::exchange(state->reportedUnavailable, true))
                Log::line(QStringLiteral("ℹ️ [SleepInhibitor] 系统未提供休眠抑制: ") +
                          reply.error().message());
            return;
        }
        // Released before the answer came: dropping the descriptor gives the lock back at once.
        if (state->wanted)
            state->lock = reply.value();
    });
}

void DBusSleepInhibitor::release() {
    state_->wanted = false;
    state_->lock = QDBusUnixFileDescriptor();
}

} // namespace corvale
