#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <mutex>

namespace corvale {

// Blocks run one at a time, in posting order, on the thread this object lives on, through that thread's event
// loop. The blocks wait in a list under a standard mutex rather than inside Qt's event objects, so that each post
// visibly happens before its run: Qt's own locks are invisible to a thread checker. Any thread may post.
class ThreadQueue final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ThreadQueue)

public:
    explicit ThreadQueue(QObject* parent = nullptr);
    ~ThreadQueue() override;

    void post(std::function<void()> block);
    // Posts `block` and waits for its end; runs it at once when called on the queue's own thread.
    void postAndWait(const std::function<void()>& block);

private:
    Q_INVOKABLE void runOne();

    std::mutex mutex_;
    std::deque<std::function<void()>> blocks_;
};

} // namespace corvale
