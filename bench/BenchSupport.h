#pragma once

// What every benchmark of something a viewer watches shares: the platform it draws on, the texts it shows, and how
// it waits.
#include "platform/core/Locale.h"
#include "platform/core/Localization.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace corvale::bench {

// Chooses where the benchmark draws, before the application object exists: the display when there is one (a real
// X window converts and copies pictures as a viewer's does; offscreen, Qt takes cheaper paths), the offscreen
// platform only without one. A platform named in QT_QPA_PLATFORM is kept. Call `reportPlatform()` once the
// application runs, so every log says where its figures come from.
inline void useDisplayWhenThereIsOne() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return;
    }
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
}

// The platform in use, named in the log; offscreen is said loudly: its figures are not a viewer's.
inline QString reportPlatform() {
    const QString name = QGuiApplication::platformName();
    if (name == QLatin1String("offscreen")) {
        std::printf("platform: offscreen (no display: these figures are not what a viewer sees; run under "
                    "xvfb-run -a)\n");
    } else {
        std::printf("platform: %s\n", qPrintable(name));
    }
    std::fflush(stdout);
    return name;
}

// Installs the app's texts as the app does at launch for a viewer who has chosen no language: the first of the
// system's preferred languages (English when there are no tables for it). Call it once the application runs and
// before any screen is built: without the tables, a screen lays out its text ids instead of its texts, and every
// count or episode label warns that its argument is missing, and both would be timed.
inline QString applyViewerLanguage() {
    const QStringList preferred = Locale::preferredLanguages();
    return Localization::apply(preferred.isEmpty() ? QStringLiteral("en") : preferred.first());
}

// Waits idly until `done` holds or `timeoutMs` passes: the event loop sleeps between events, and a precise tick
// (every `tickMs`) checks `done`, so the wait costs next to no CPU beside the work it times (spinning
// `processEvents` keeps a core busy beside the decoder and the painter). Deferred deletions run as in the app's
// own loop. Returns whether `done` holds.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs, int tickMs = 2) {
    if (done()) {
        return true;
    }
    const QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(tickMs);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done() || deadline.hasExpired()) {
            loop.quit();
        }
    });
    tick.start();
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return done();
}

// Lets the event loop run idly for `ms`, as an app idles between a viewer's actions.
inline void idle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Waits until `widget`'s window is on screen (mapped and exposed): painting into a window the X server has not
// shown yet draws nothing, and would be timed as a step that cost nothing.
inline bool waitUntilExposed(QWidget& widget, int timeoutMs = 10000) {
    return waitUntil(
        [&widget] {
            const QWindow* handle = widget.window()->windowHandle();
            return widget.isVisible() && handle && handle->isExposed();
        },
        timeoutMs);
}

// Saves what `widget` shows as <name>.png into $CORVALE_SCREENSHOTS when it is set, so a run can be looked at.
inline void saveScreenshot(QWidget& widget, const char* name) {
    const QString folder = qEnvironmentVariable("CORVALE_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        widget.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }
}

// Lets the events already posted run (a turn of the loop), without waiting for new ones.
inline void settle() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace corvale::bench
