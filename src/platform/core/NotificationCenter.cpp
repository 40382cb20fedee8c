#include "platform/core/NotificationCenter.h"

#include "platform/core/MainQueue.h"
#include "platform/core/SharedInstances.h"

#include <QPointer>

#include <atomic>
#include <mutex>
#include <vector>

namespace corvale {

namespace detail {

struct NotificationObserverEntry {
    quint64 id = 0;
    QString name;
    bool hasContext = false;
    QPointer<QObject> context;
    std::function<void(const Notification&)> block;
    bool onMainQueue = false;
    std::atomic<bool> registered{true};
    QMetaObject::Connection contextDestroyed;
};

struct NotificationCenterState {
    mutable std::mutex mutex;
    std::vector<std::shared_ptr<NotificationObserverEntry>> entries;
    quint64 nextId = 1;

    void remove(quint64 id) {
        std::shared_ptr<NotificationObserverEntry> removed;
        {
            std::lock_guard lock(mutex);
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if ((*it)->id == id) {
                    removed = *it;
                    entries.erase(it);
                    break;
                }
            }
        }
        if (removed) {
            removed->registered = false;
            QObject::disconnect(removed->contextDestroyed);
        }
    }

    void removeAll() {
        std::vector<std::shared_ptr<NotificationObserverEntry>> all;
        {
            std::lock_guard lock(mutex);
            all.swap(entries);
        }
        for (auto& e : all) {
            e->registered = false;
            QObject::disconnect(e->contextDestroyed);
        }
    }
};

} // namespace detail

namespace {

std::mutex& defaultMutex() {
    static std::mutex m;
    return m;
}

std::unique_ptr<NotificationCenter>& defaultInstance() {
    static std::unique_ptr<NotificationCenter> instance;
    return instance;
}

bool isDeliverable(const detail::NotificationObserverEntry& entry) {
    return entry.registered && (!entry.hasContext || entry.context);
}

} // namespace

NotificationToken::NotificationToken(std::weak_ptr<detail::NotificationCenterState> state, quint64 id)
    : state_(std::move(state))
    , id_(id) {}

NotificationToken::NotificationToken(NotificationToken&& other) noexcept
    : state_(std::move(other.state_))
    , id_(std::exchange(other.id_, 0)) {}

NotificationToken& NotificationToken::operator=(NotificationToken&& other) noexcept {
    if (this != &other) {
        remove();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

NotificationToken::~NotificationToken() {
    remove();
}

void NotificationToken::remove() {
    const auto id = std::exchange(id_, 0);
    if (id == 0)
        return;
    if (auto state = state_.lock())
        state->remove(id);
    state_.reset();
}

bool NotificationToken::isRegistered() const {
    auto state = state_.lock();
    if (!state || id_ == 0)
        return false;
    std::lock_guard lock(state->mutex);
    for (const auto& e : state->entries)
        if (e->id == id_)
            return true;
    return false;
}

NotificationCenter& NotificationCenter::defaultCenter() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        SharedInstances::registerReset([] {
            std::unique_ptr<NotificationCenter> old;
            std::lock_guard lock(defaultMutex());
            old = std::move(defaultInstance());
        });
    });
    std::lock_guard lock(defaultMutex());
    auto& instance = defaultInstance();
    if (!instance)
        instance = std::make_unique<NotificationCenter>();
    return *instance;
}

NotificationCenter::NotificationCenter()
    : state_(std::make_shared<detail::NotificationCenterState>()) {}

NotificationCenter::~NotificationCenter() {
    state_->removeAll();
}

NotificationToken NotificationCenter::addObserver(const QString& name, QObject* context,
                                                  std::function<void(const Notification&)> block, bool onMainQueue) {
    auto entry = std::make_shared<detail::NotificationObserverEntry>();
    entry->name = name;
    entry->hasContext = context != nullptr;
    entry->context = context;
    entry->block = std::move(block);
    entry->onMainQueue = onMainQueue;
    {
        std::lock_guard lock(state_->mutex);
        entry->id = state_->nextId++;
        state_->entries.push_back(entry);
    }
    if (context) {
        // A dead context's observer is never called again, and it leaves the list at once.
        std::weak_ptr<detail::NotificationCenterState> weak = state_;
        const auto id = entry->id;
        entry->contextDestroyed = QObject::connect(context, &QObject::destroyed, [weak, id] {
            if (auto state = weak.lock())
                state->remove(id);
        });
    }
    return NotificationToken(state_, entry->id);
}

void NotificationCenter::post(const QString& name, const QVariant& object, const QVariantMap& userInfo) {
    post(Notification{name, object, userInfo});
}

void NotificationCenter::post(const Notification& notification) {
    // Observers run outside the lock on a snapshot, so they may add or remove observers while being called.
    std::vector<std::shared_ptr<detail::NotificationObserverEntry>> matching;
    {
        std::lock_guard lock(state_->mutex);
        for (const auto& e : state_->entries)
            if (e->name == notification.name)
                matching.push_back(e);
    }
    const bool onMain = MainQueue::isMainThread();
    for (const auto& entry : matching) {
        if (!isDeliverable(*entry))
            continue;
        if (entry->onMainQueue && !onMain) {
            MainQueue::async([entry, notification] {
                if (isDeliverable(*entry))
                    entry->block(notification);
            });
            continue;
        }
        entry->block(notification);
    }
}

int NotificationCenter::observerCount(const QString& name) const {
    std::lock_guard lock(state_->mutex);
    int count = 0;
    for (const auto& e : state_->entries)
        if (e->name == name)
            ++count;
    return count;
}

} // namespace corvale
