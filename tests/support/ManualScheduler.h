#pragma once

#include "platform/core/Publisher.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace corvale::test {

// A clock a test moves by hand: blocks scheduled "after ms" run only when advance() passes their time, in time
// order. Cancelled blocks and blocks whose context died never run.
class ManualScheduler final {
public:
    AnyCancellable schedule(int ms, QObject* context, std::function<void()> block) {
        auto entry = std::make_shared<Entry>(Entry{now_ + ms, seq_++, QPointer<QObject>(context), std::move(block)});
        entries_.push_back(entry);
        std::weak_ptr<Entry> weak = entry;
        return AnyCancellable([weak] {
            if (auto e = weak.lock())
                e->cancelled = true;
        });
    }
    std::function<AnyCancellable(int, QObject*, std::function<void()>)> function() {
        return [this](int ms, QObject* context, std::function<void()> block) {
            return schedule(ms, context, std::move(block));
        };
    }

    void advance(int ms) {
        const qint64 until = now_ + ms;
        for (;;) {
            std::shared_ptr<Entry> next;
            for (const auto& e : entries_)
                if (!e->ran && !e->cancelled && e->due <= until &&
                    (!next || e->due < next->due || (e->due == next->due && e->seq < next->seq)))
                    next = e;
            if (!next)
                break;
            now_ = next->due;
            next->ran = true;
            if (next->context)
                next->block();
        }
        now_ = until;
    }
    [[nodiscard]] int pendingCount() const {
        int n = 0;
        for (const auto& e : entries_)
            n += !e->ran && !e->cancelled && e->context;
        return n;
    }

private:
    struct Entry {
        qint64 due = 0;
        qint64 seq = 0;
        QPointer<QObject> context;
        std::function<void()> block;
        bool ran = false;
        bool cancelled = false;
    };
    qint64 now_ = 0;
    qint64 seq_ = 0;
    std::vector<std::shared_ptr<Entry>> entries_;
};

} // namespace corvale::test
