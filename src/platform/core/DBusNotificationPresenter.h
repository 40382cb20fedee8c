#pragma once

#include "platform/core/LocalNotificationCenter.h"

#include <memory>

namespace corvale {

// Shows notices through the freedesktop notification service on the session bus, asynchronously (the GUI thread
// never waits on the bus); without a session bus or the service it does nothing, and the pending and delivered
// lists still work. Main thread.
class DBusNotificationPresenter final : public NotificationPresenter {
public:
    DBusNotificationPresenter();
    void show(const NotificationRequest& request) override;
    void withdraw(const QString& identifier) override;

private:
    struct Shown;
    std::shared_ptr<Shown> shown_; // our identifier → the service's notification id, filled as replies arrive
};

} // namespace corvale
