#include "platform/core/MainQueue.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <future>

namespace corvale {

namespace {
QObject* mainContext() {
    return QCoreApplication::instance();
}
} // namespace

void MainQueue::async(std::function<void()> block) {
    QMetaObject::invokeMethod(mainContext(), std::move(block), Qt::QueuedConnection);
}

void MainQueue::async(QObject* context, std::function<void()> block) {
    if (!context)
        return;
    // The context decides the thread; a block meant for the main queue always goes to the GUI thread, and the
    // guard drops it when its owner is gone by then.
    QPointer<QObject> guard(context);
    QMetaObject::invokeMethod(
        mainContext(),
        [guard, block = std::move(block)] {
            if (guard)
                block();
        },
        Qt::QueuedConnection);
}

void MainQueue::after(int ms, QObject* context, std::function<void()> block) {
    if (!context)
        return;
    QPointer<QObject> guard(context);
    auto post = [guard, ms, block = std::move(block)]() mutable {
        if (!guard)
            return;
        // A timer on the context dies with it. A context living on another thread would run the block there, so
        // its timer lives on the main context instead and the guard drops the block once the context is gone.
        if (guard->thread() == mainContext()->thread()) {
            QTimer::singleShot(ms, guard.data(), std::move(block));
            return;
        }
        QTimer::singleShot(ms, mainContext(), [guard, block = std::move(block)] {
            if (guard)
                block();
        });
    };
    if (isMainThread())
        post();
    else
        QMetaObject::invokeMethod(mainContext(), std::move(post), Qt::QueuedConnection);
}

void MainQueue::after(int ms, std::function<void()> block) {
    after(ms, mainContext(), std::move(block));
}

void MainQueue::sync(std::function<void()> block) {
    if (isMainThread()) {
        block();
        return;
    }
    QMetaObject::invokeMethod(mainContext(), std::move(block), Qt::BlockingQueuedConnection);
}

bool MainQueue::isMainThread() {
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void GlobalQueue::async(std::function<void()> block) {
    QThreadPool::globalInstance()->start(std::move(block));
}

} // namespace corvale
