#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QWindow;

namespace corvale {

// The application's lifecycle as a phone platform reports it, built from the desktop's window events: minimising
// the window sends the app to the background, restoring it brings it back to the foreground, window focus makes it
// active or inactive (debounced, so a passing focus change never looks like a return from the background), and
// quitting is will-terminate. Each transition is posted on the default notification centre under the platform's
// names and emitted as a signal. Background tasks are a registry with an expiry: once in the background (or while
// quitting) a task has a bounded time before its expiration handler runs. Main thread only.
class AppLifecycle final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppLifecycle)
public:
    enum class State { inactive, active, background };
    using BackgroundTaskIdentifier = quint64;
    static constexpr BackgroundTaskIdentifier invalidBackgroundTask = 0;

    static inline const QString didBecomeActiveNotification =
        QStringLiteral("UIApplicationDidBecomeActiveNotification");
    static inline const QString willResignActiveNotification =
        QStringLiteral("UIApplicationWillResignActiveNotification");
    static inline const QString didEnterBackgroundNotification =
        QStringLiteral("UIApplicationDidEnterBackgroundNotification");
    static inline const QString willEnterForegroundNotification =
        QStringLiteral("UIApplicationWillEnterForegroundNotification");
    static inline const QString willTerminateNotification = QStringLiteral("UIApplicationWillTerminateNotification");

    static AppLifecycle& shared();
    explicit AppLifecycle(QObject* parent = nullptr);
    ~AppLifecycle() override;

    [[nodiscard]] State state() const { return state_; }
    [[nodiscard]] bool isTerminating() const { return terminating_; }

    // Follows `window`: minimise and restore, and the application's focus. The first time the window is exposed
    // the app launches into the foreground and becomes active.
    void attach(QWindow* window);
    // How long a focus change must hold before it counts (default 300 ms).
    void setFocusDebounceMs(int ms) { focusDebounceMs_ = ms; }

    // The transitions, for the window events above and for tests. Each does nothing when it makes no sense in
    // the current state (becoming active while in the background, for instance).
    void launch();          // will enter foreground, then did become active
    void becomeActive();    // inactive → active
    void resignActive();    // active → inactive
    void enterBackground(); // (resign active), then background
    void enterForeground(); // background → inactive → active
    // Quitting: enters the background, gives the running background tasks up to `graceMs` to end (expiring the
    // rest), posts will-terminate and then calls `done`. A second call while quitting is ignored.
    void terminate(int graceMs, std::function<void()> done);

    // Background tasks. A task begun while terminating or in the background expires `backgroundAllowanceMs` after
    // the background began (default 30 s); one begun in the foreground gets its time when the app leaves it.
    BackgroundTaskIdentifier beginBackgroundTask(const QString& name, std::function<void()> expirationHandler);
    void endBackgroundTask(BackgroundTaskIdentifier identifier);
    [[nodiscard]] QStringList runningBackgroundTasks() const;
    void setBackgroundAllowanceMs(int ms) { backgroundAllowanceMs_ = ms; }
    // A test can refuse background time, as the phone platform may.
    void setBackgroundTasksAllowed(bool allowed) { backgroundTasksAllowed_ = allowed; }

    // The app icon's badge: the desktop shows none, the number is kept for the code that sets it.
    [[nodiscard]] int applicationIconBadgeNumber() const { return badge_; }
    void setApplicationIconBadgeNumber(int number) { badge_ = number; }

signals:
    void willEnterForeground();
    void didBecomeActive();
    void willResignActive();
    void didEnterBackground();
    void willTerminate();
    void backgroundTasksFinished();

private:
    struct Task {
        QString name;
        std::function<void()> expirationHandler;
    };
    void setState(State state);
    void post(const QString& name);
    void armExpiry();
    void expireAll();
    void handleWindowState(Qt::WindowStates states);
    void handleFocus(bool focused);
    void finishTerminationIfIdle();

    State state_ = State::background;
    bool launched_ = false;
    bool terminating_ = false;
    int badge_ = 0;
    int focusDebounceMs_ = 300;
    int backgroundAllowanceMs_ = 30000;
    bool backgroundTasksAllowed_ = true;
    BackgroundTaskIdentifier nextTask_ = 1;
    QHash<BackgroundTaskIdentifier, Task> tasks_;
    QTimer expiry_;
    QTimer focusTimer_;
    QTimer windowTimer_;
    static constexpr int windowSettleMs = 100;
    bool pendingFocus_ = false;
    std::function<void()> terminationDone_;
    QPointer<QWindow> window_;
    Qt::WindowStates windowStates_;
};

} // namespace corvale
