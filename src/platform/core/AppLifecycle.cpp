/*
 * Turns window and focus events into a small state machine of background, inactive and active. Raw
 * events first pass through single-shot timers, and the transition methods then check the current
 * state, so repeated or misplaced calls fall through. Background tasks share one expiry timer, and
 * quitting waits until their table is empty. Each announced transition goes out as a signal first
 * and then as a notification.
 */
#include "platform/core/AppLifecycle.h"

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/SharedSlot.h"

#include <QGuiApplication>
#include <QWindow>

namespace corvale {

AppLifecycle& AppLifecycle::shared() {
    return SharedSlot<AppLifecycle, AppLifecycle>::get();
}

AppLifecycle::AppLifecycle(QObject* parent)
    : QObject(parent) {
    expiry_.setSingleShot(true);
    connect(&expiry_, &QTimer::timeout, this, &AppLifecycle::expireAll);
    windowTimer_.setSingleShot(true);
    windowTimer_.setInterval(windowSettleMs);
    // The window is asked for its state when the timer fires, so a minimise undone within the
    // settle time leaves no trace.
    connect(&windowTimer_, &QTimer::timeout, this, [this] {
        if (window_)
            handleWindowState(window_->windowStates());
    });
    focusTimer_.setSingleShot(true);
    connect(&focusTimer_, &QTimer::timeout, this, [this] {
        // Focus only moves between active and inactive; the background is left by restoring the window.
        if (state_ == State::background)
            return;
        if (pendingFocus_)
            becomeActive();
        else
            resignActive();
    });
}

AppLifecycle::~AppLifecycle() = default;

void AppLifecycle::attach(QWindow* window) {
    if (!window || window_ == window)
        return;
    window_ = window;
    // This is the baseline handleWindowState() compares with; without it the first report could
    // not be told from a change.
    windowStates_ = window->windowStates();
    // A platform may report one minimise or restore more than once, also after the fact; the state that holds
    // once the reports have settled is the one that counts.
    connect(window, &QWindow::windowStateChanged, this, [this](Qt::WindowState) { windowTimer_.start(); });
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState appState) { handleFocus(appState == Qt::ApplicationActive); });
    auto launchWhenShown = [this](bool visible) {
        if (visible && !launched_)
            MainQueue::async(this, [this] { launch(); });
    };
    connect(window, &QWindow::visibleChanged, this, launchWhenShown);
    // A window that is already visible sends no further signal, so its present state is fed in by
    // hand. The launch is queued, and launch() itself ignores a second request.
    launchWhenShown(window->isVisible());
}

void AppLifecycle::launch() {
    if (launched_ || terminating_)
        return;
    launched_ = true;
    // Observers are told while state_ is still background; the move to inactive and then active
    // follows.
    emit willEnterForeground();
    post(willEnterForegroundNotification);
    setState(State::inactive);
    becomeActive();
}

void AppLifecycle::becomeActive() {
    if (state_ != State::inactive || terminating_)
        return;
    setState(State::active);
    emit didBecomeActive();
    post(didBecomeActiveNotification);
}

void AppLifecycle::resignActive() {
    if (state_ != State::active)
        return;
    setState(State::inactive);
    emit willResignActive();
    post(willResignActiveNotification);
}

void AppLifecycle::enterBackground() {
    if (!launched_ || state_ == State::background)
        return;
    // A focus change still waiting out its delay is dropped, since the background has overtaken
    // it.
    focusTimer_.stop();
    resignActive();
    setState(State::background);
    emit didEnterBackground();
    post(didEnterBackgroundNotification);
    // Arming comes last to include tasks that observers began while the app was resigning, before
    // the state was background.
    armExpiry();
}

void AppLifecycle::enterForeground() {
    // Refusing while terminating keeps a restored window from stopping the expiry that the quit
    // relies on.
    if (!launched_ || terminating_ || state_ != State::background)
        return;
    // Time granted to background tasks ends with the background; the tasks themselves may go on.
    expiry_.stop();
    emit willEnterForeground();
    post(willEnterForegroundNotification);
    setState(State::inactive);
    becomeActive();
}

void AppLifecycle::terminate(int graceMs, std::function<void()> done) {
    if (terminating_)
        return;
    // Set first: what reacts to the background below can tell a quit from a minimise.
    terminating_ = true;
    enterBackground();
    // Stored only after the background transition, so a task ended by an observer during it cannot
    // complete the quit halfway through. `done` must be callable: with an empty one,
    // finishTerminationIfIdle() returns without announcing the termination.
    terminationDone_ = std::move(done);
    if (!tasks_.isEmpty()) {
        // The shorter time wins. With 30000 ms left and a grace of 5000 the tasks get 5000; with
        // 2000 left they get 2000.
        const int left = expiry_.isActive() ? expiry_.remainingTime() : graceMs;
        expiry_.start(qMax(0, qMin(left, graceMs)));
    }
    finishTerminationIfIdle();
}

AppLifecycle::BackgroundTaskIdentifier AppLifecycle::beginBackgroundTask(const QString& name,
                                                                         std::function<void()> expirationHandler) {
    if (!backgroundTasksAllowed_)
        return invalidBackgroundTask;
    const auto id = nextTask_++;
    tasks_.insert(id, Task{name, std::move(expirationHandler)});
    if (state_ == State::background)
        armExpiry();
    return id;
}

void AppLifecycle::endBackgroundTask(BackgroundTaskIdentifier identifier) {
    // An unknown or already ended identifier stops here, so ending a task twice has no further
    // effect.
    if (identifier == invalidBackgroundTask || !tasks_.remove(identifier))
        return;
    if (tasks_.isEmpty()) {
        expiry_.stop();
        emit backgroundTasksFinished();
        finishTerminationIfIdle();
    }
}

QStringList AppLifecycle::runningBackgroundTasks() const {
    QStringList names;
    for (const auto& task : tasks_)
        names.append(task.name);
    return names;
}

void AppLifecycle::setState(State state) {
    state_ = state;
}

void AppLifecycle::post(const QString& name) {
    NotificationCenter::defaultCenter().post(name);
}

void AppLifecycle::armExpiry() {
    // A running timer is not restarted, so later tasks share its deadline: one begun 10 s into a
    // 30 s allowance has 20 s left.
    if (!tasks_.isEmpty() && !expiry_.isActive())
        expiry_.start(backgroundAllowanceMs_);
}

void AppLifecycle::expireAll() {
    // The handlers normally end their own tasks; a task left running after its handler is ended here, as the
    // phone platform would end the process.
    const auto ids = tasks_.keys();
    for (const auto id : ids) {
        if (!tasks_.contains(id))
            continue;
        // The handler is copied out because it may remove its own entry while it runs.
        auto handler = tasks_.value(id).expirationHandler;
        if (handler)
            handler();
    }
    if (!tasks_.isEmpty()) {
        Log::line(QStringLiteral("⚠️ [AppLifecycle] 后台任务超时未结束: ") +
                  runningBackgroundTasks().join(u", "));
        tasks_.clear();
    }
    emit backgroundTasksFinished();
    finishTerminationIfIdle();
}

void AppLifecycle::finishTerminationIfIdle() {
    if (!terminating_ || !tasks_.isEmpty() || !terminationDone_)
        return;
    // The callback is taken out of the member before anyone is told, so a nested call finds it
    // empty and `done` runs once.
    auto done = std::move(terminationDone_);
    terminationDone_ = nullptr;
    emit willTerminate();
    post(willTerminateNotification);
    done();
}

void AppLifecycle::handleWindowState(Qt::WindowStates states) {
    const bool wasMinimized = windowStates_.testFlag(Qt::WindowMinimized);
    const bool minimized = states.testFlag(Qt::WindowMinimized);
    windowStates_ = states;
    // Only a change of the minimised flag matters; maximising or going full screen just updates
    // the baseline.
    if (minimized && !wasMinimized)
        enterBackground();
    else if (!minimized && wasMinimized)
        enterForeground();
}

void AppLifecycle::handleFocus(bool focused) {
    if (!launched_ || state_ == State::background)
        return;
    pendingFocus_ = focused;
    // Each change restarts the delay, so only the last one counts: focus lost and regained within
    // it ends in becomeActive(), which does nothing when already active.
    focusTimer_.start(focusDebounceMs_);
}

} // namespace corvale
