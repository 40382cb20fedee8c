#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace corvale {

// The main queue is the Qt GUI thread's event loop. Blocks posted here run in posting order.
namespace MainQueue {

// Runs `block` on the GUI thread at a later turn of the event loop.
void async(std::function<void()> block);
// As above, but the block is dropped when `context` is destroyed before it runs.
void async(QObject* context, std::function<void()> block);
// Runs `block` on the GUI thread after `ms` milliseconds; dropped when `context` dies first.
void after(int ms, QObject* context, std::function<void()> block);
void after(int ms, std::function<void()> block);
// Runs `block` on the GUI thread and waits for it; runs it at once when already there.
void sync(std::function<void()> block);
[[nodiscard]] bool isMainThread();

} // namespace MainQueue

// The process's global concurrent queue (Qt's global thread pool).
namespace GlobalQueue {
void async(std::function<void()> block);
} // namespace GlobalQueue

} // namespace corvale
