#include "platform/core/MainQueue.h"

#include "platform/core/ThreadQueue.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <deque>
#include <mutex>

namespace corvale {

namespace {
QObject* mainContext() {
    return QCoreApplication::instance();
}

// Every block for the main queue passes through this one queue, so blocks run in posting order whichever form
// posted them. It lives as long as the process.
ThreadQueue& mainBlocks() {
    static ThreadQueue* queue = [] {
        auto* q = new ThreadQueue;
        if (auto* app = QCoreApplication::instance(); app && q->thread() != app->thread())
            q->moveToThread(app->thread());
        return q;
    }();
    return *queue;
}

// The global queue's blocks wait here; each pool task takes the oldest one.
std::mutex globalMutex;
std::deque<std::function<void()>> globalBlocks;

void runOneGlobal() {
    std::function<void()> block;
    {
        std::lock_guard lock(globalMutex);
        if (globalBlocks.empty())
            return;
        block = std::move(globalBlocks.front());
        globalBlocks.pop_front();
    }
    block();
}
} // namespace

void MainQueue::async(std::function<void()> block) {
    mainBlocks().post(std::move(block));
}

void MainQueue::async(QObject* context, std::function<void()> block) {
    if (!context)
        return;
    // The context decides the thread; a block meant for the main queue always goes to the GUI thread, and the
    // guard drops it when its owner is gone by then.
    QPointer<QObject> guard(context);
    mainBlocks().post([guard, block = std::move(block)] {
        if (guard)
            block();
    });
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
        mainBlocks().post(std::move(post));
}

void MainQueue::after(int ms, std::function<void()> block) {
    after(ms, mainContext(), std::move(block));
}

void MainQueue::sync(std::function<void()> block) {
    if (isMainThread()) {
        block();
        return;
    }
    mainBlocks().postAndWait(block);
}

bool MainQueue::isMainThread() {
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void GlobalQueue::async(std::function<void()> block) {
    {
        std::lock_guard lock(globalMutex);
        globalBlocks.push_back(std::move(block));
    }
    QThreadPool::globalInstance()->start(runOneGlobal);
}

} // namespace corvale
