#include "platform/ui/FirstFrame.h"

#include "platform/core/MainQueue.h"

#include <QPointer>

#include <utility>
#include <vector>

namespace corvale::FirstFrame {

namespace {

struct Waiting {
    QPointer<QObject> context;
    std::function<void()> block;
};

bool pending = false;
// Tells a fallback timer of an earlier wait from the current one.
int generation = 0;

std::vector<Waiting>& waiting() {
    static std::vector<Waiting> all;
    return all;
}

} // namespace

void expect() {
    if (pending) {
        return;
    }
    pending = true;
    const int mine = ++generation;
    MainQueue::after(fallbackMs, [mine] {
        if (pending && generation == mine) {
            markPainted();
        }
    });
}

void markPainted() {
    pending = false;
    std::vector<Waiting> blocks = std::exchange(waiting(), {});
    for (Waiting& entry : blocks) {
        MainQueue::async(entry.context, std::move(entry.block));
    }
}

void whenPainted(QObject* context, std::function<void()> block) {
    if (!context) {
        return;
    }
    if (!pending) {
        MainQueue::async(context, std::move(block));
        return;
    }
    waiting().push_back({context, std::move(block)});
}

bool isPending() {
    return pending;
}

} // namespace corvale::FirstFrame
