#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace corvale {

// A named notification with an optional object and user info.
struct Notification {
    QString name;
    QVariant object;
    QVariantMap userInfo;
};

namespace detail {
struct NotificationCenterState;
}

// Keeps one observer registered while it lives; destroying it (or remove()) unregisters the observer. It may
// outlive the centre.
class NotificationToken final {
public:
    NotificationToken() = default;
    NotificationToken(NotificationToken&& other) noexcept;
    NotificationToken& operator=(NotificationToken&& other) noexcept;
    NotificationToken(const NotificationToken&) = delete;
    NotificationToken& operator=(const NotificationToken&) = delete;
    ~NotificationToken();

    void remove();
    [[nodiscard]] bool isRegistered() const;

private:
    friend class NotificationCenter;
    NotificationToken(std::weak_ptr<detail::NotificationCenterState> state, quint64 id);

    std::weak_ptr<detail::NotificationCenterState> state_;
    quint64 id_ = 0;
};

// Delivers named notifications to the blocks registered for that name. Delivery is synchronous on the posting
// thread; an observer that asked for the main queue runs at once when the post happens on the GUI thread and is
// queued to the GUI thread otherwise. An observer whose context object has died is never called (and is dropped).
// Observers may add or remove observers, themselves included, while they are called. Safe from any thread.
class NotificationCenter final {
public:
    // The process-wide centre. Tests get a fresh one per test.
    static NotificationCenter& defaultCenter();

    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // Registers `block` for notifications named `name`. `context` may be null (the token alone decides then).
    [[nodiscard]] NotificationToken addObserver(const QString& name, QObject* context,
                                                std::function<void(const Notification&)> block,
                                                bool onMainQueue = false);
    void post(const QString& name, const QVariant& object = {}, const QVariantMap& userInfo = {});
    void post(const Notification& notification);

    // How many observers are registered for `name` (for tests of teardown).
    [[nodiscard]] int observerCount(const QString& name) const;

private:
    std::shared_ptr<detail::NotificationCenterState> state_;
};

} // namespace corvale
