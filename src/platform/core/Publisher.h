#pragma once

#include "platform/core/Error.h"
#include "platform/core/MainQueue.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace corvale {

// A small reactive layer: deferred publishers, subjects and sinks.
// Guarantees: a subscriber receives nothing after it has been cancelled, and nothing after its completion; a
// one-shot publisher delivers one value and `finished`, or one error.

// How a stream ended: finished (no error) or failed with an error.
struct Completion {
    std::optional<Error> error;
    [[nodiscard]] bool isFinished() const { return !error.has_value(); }
    [[nodiscard]] bool isFailure() const { return error.has_value(); }
    static Completion finished() { return {}; }
    static Completion failure(Error e) { return {std::move(e)}; }
};

// Cancels what it holds when cancelled or destroyed.
class AnyCancellable final {
public:
    AnyCancellable() = default;
    explicit AnyCancellable(std::function<void()> cancel)
        : cancel_(std::move(cancel)) {}
    AnyCancellable(AnyCancellable&& other) noexcept
        : cancel_(std::exchange(other.cancel_, nullptr)) {}
    AnyCancellable& operator=(AnyCancellable&& other) noexcept {
        if (this != &other) {
            cancel();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    AnyCancellable(const AnyCancellable&) = delete;
    AnyCancellable& operator=(const AnyCancellable&) = delete;
    ~AnyCancellable() { cancel(); }

    void cancel() {
        if (auto c = std::exchange(cancel_, nullptr))
            c();
    }
    // Keeps this subscription alive in `set` (a Combine-style `store(in:)`).
    void store(std::vector<AnyCancellable>& set) { set.push_back(std::move(*this)); }

private:
    std::function<void()> cancel_;
};

using CancellableSet = std::vector<AnyCancellable>;

namespace detail {

// The state one subscription shares between its producer and its sink. Delivery and cancellation are serialised
// by a recursive mutex, so once cancel() returns no handler runs (a handler may cancel its own subscription).
template <typename T>
struct SinkState {
    std::recursive_mutex mutex;
    bool done = false;
    std::function<void(T)> onValue;
    std::function<void(Completion)> onCompletion;
    std::function<void()> upstreamCancel;

    void value(T v) {
        std::lock_guard lock(mutex);
        if (done || !onValue)
            return;
        onValue(std::move(v));
    }
    void complete(Completion c) {
        std::function<void(Completion)> handler;
        {
            std::lock_guard lock(mutex);
            if (done)
                return;
            done = true;
            handler = std::move(onCompletion);
            onValue = nullptr;
            upstreamCancel = nullptr;
            if (handler)
                handler(std::move(c));
        }
    }
    void cancel() {
        std::function<void()> up;
        {
            std::lock_guard lock(mutex);
            if (done)
                return;
            done = true;
            onValue = nullptr;
            onCompletion = nullptr;
            up = std::move(upstreamCancel);
        }
        if (up)
            up();
    }
};

} // namespace detail

// What a producer talks to: send values and one completion. Copies share one subscription.
template <typename T>
class Subscriber {
public:
    explicit Subscriber(std::shared_ptr<detail::SinkState<T>> state)
        : state_(std::move(state)) {}
    void send(T value) const { state_->value(std::move(value)); }
    void finish() const { state_->complete(Completion::finished()); }
    void fail(Error error) const { state_->complete(Completion::failure(std::move(error))); }
    void complete(Completion c) const { state_->complete(std::move(c)); }
    [[nodiscard]] bool isCancelled() const {
        std::lock_guard lock(state_->mutex);
        return state_->done;
    }

private:
    std::shared_ptr<detail::SinkState<T>> state_;
};

template <typename T>
class Publisher;

template <typename X>
struct IsPublisher : std::false_type {};
template <typename X>
struct IsPublisher<Publisher<X>> : std::true_type {
    using Output = X;
};

// A deferred stream of T: nothing happens until sink(); every sink subscribes anew.
template <typename T>
class Publisher {
public:
    using Output = T;
    // Starts the work for one subscriber; returns what cancels it (may be empty).
    using SubscribeFn = std::function<std::function<void()>(Subscriber<T>)>;

    explicit Publisher(SubscribeFn subscribe)
        : subscribe_(std::make_shared<SubscribeFn>(std::move(subscribe))) {}

    AnyCancellable sink(std::function<void(Completion)> onCompletion, std::function<void(T)> onValue) const {
        auto state = std::make_shared<detail::SinkState<T>>();
        state->onValue = std::move(onValue);
        state->onCompletion = std::move(onCompletion);
        auto cancelUpstream = (*subscribe_)(Subscriber<T>(state));
        {
            std::lock_guard lock(state->mutex);
            if (!state->done)
                state->upstreamCancel = std::move(cancelUpstream);
        }
        return AnyCancellable([state] { state->cancel(); });
    }

    // Sink on values only; the completion is ignored.
    AnyCancellable sink(std::function<void(T)> onValue) const {
        return sink([](Completion) {}, std::move(onValue));
    }

    // --- factories ---
    static Publisher just(T value) {
        return Publisher([value](Subscriber<T> s) {
            s.send(value);
            s.finish();
            return std::function<void()>();
        });
    }
    static Publisher fail(Error error) {
        return Publisher([error](Subscriber<T> s) {
            s.fail(error);
            return std::function<void()>();
        });
    }
    static Publisher empty() {
        return Publisher([](Subscriber<T> s) {
            s.finish();
            return std::function<void()>();
        });
    }
    // A one-shot producer: `work` gets a promise that takes a value or an error, once.
    using Promise = std::function<void(std::optional<T>, std::optional<Error>)>;
    static Publisher future(std::function<void(Promise)> work) {
        return Publisher([work](Subscriber<T> s) {
            work([s](std::optional<T> value, std::optional<Error> error) {
                if (error) {
                    s.fail(std::move(*error));
                } else if (value) {
                    s.send(std::move(*value));
                    s.finish();
                } else {
                    s.finish();
                }
            });
            return std::function<void()>();
        });
    }
    // Builds the real publisher only when subscribed.
    static Publisher deferred(std::function<Publisher()> make) {
        return Publisher([make](Subscriber<T> s) { return make().forward(s); });
    }

    // --- operators ---
    template <typename F, typename R = std::invoke_result_t<F, T>>
    Publisher<R> map(F transform) const {
        auto self = *this;
        return Publisher<R>([self, transform](Subscriber<R> s) {
            return self.attach(
                s, [s, transform](T v) { s.send(transform(std::move(v))); },
                [s](Completion c) { s.complete(std::move(c)); });
        });
    }

    // Like map, but the transform may fail: it returns the value or an error.
    template <typename R>
    Publisher<R> tryMap(std::function<std::pair<std::optional<R>, std::optional<Error>>(T)> transform) const {
        auto self = *this;
        return Publisher<R>([self, transform](Subscriber<R> s) {
            return self.attach(
                s,
                [s, transform](T v) {
                    auto [value, error] = transform(std::move(v));
                    if (error)
                        s.fail(std::move(*error));
                    else if (value)
                        s.send(std::move(*value));
                },
                [s](Completion c) { s.complete(std::move(c)); });
        });
    }

    // Each value starts an inner publisher; the stream ends when upstream and every inner stream have ended.
    template <typename F, typename P = std::invoke_result_t<F, T>, typename R = typename IsPublisher<P>::Output>
    Publisher<R> flatMap(F transform) const {
        auto self = *this;
        return Publisher<R>([self, transform](Subscriber<R> s) {
            struct Shared {
                std::mutex mutex;
                std::vector<std::function<void()>> inner;
                int active = 1; // upstream itself
            };
            auto shared = std::make_shared<Shared>();
            auto endOne = [s, shared] {
                bool last;
                {
                    std::lock_guard lock(shared->mutex);
                    last = --shared->active == 0;
                }
                if (last)
                    s.finish();
            };
            auto up = self.attach(
                s,
                [s, shared, transform, endOne](T v) {
                    {
                        std::lock_guard lock(shared->mutex);
                        ++shared->active;
                    }
                    auto cancel = transform(std::move(v))
                                      .attach(
                                          s, [s](R r) { s.send(std::move(r)); },
                                          [s, endOne](Completion c) {
                                              if (c.isFailure())
                                                  s.fail(std::move(*c.error));
                                              else
                                                  endOne();
                                          });
                    std::lock_guard lock(shared->mutex);
                    shared->inner.push_back(std::move(cancel));
                },
                [s, endOne](Completion c) {
                    if (c.isFailure())
                        s.fail(std::move(*c.error));
                    else
                        endOne();
                });
            return std::function<void()>([up, shared] {
                if (up)
                    up();
                std::vector<std::function<void()>> inner;
                {
                    std::lock_guard lock(shared->mutex);
                    inner.swap(shared->inner);
                }
                for (auto& c : inner)
                    if (c)
                        c();
            });
        });
    }

    // Replaces a failure with the publisher the handler returns.
    Publisher catchError(std::function<Publisher(Error)> handler) const {
        auto self = *this;
        return Publisher([self, handler](Subscriber<T> s) {
            auto inner = std::make_shared<std::function<void()>>();
            auto up = self.attach(
                s, [s](T v) { s.send(std::move(v)); },
                [s, handler, inner](Completion c) {
                    if (c.isFinished()) {
                        s.finish();
                        return;
                    }
                    *inner = handler(std::move(*c.error)).forward(s);
                });
            return std::function<void()>([up, inner] {
                if (up)
                    up();
                if (*inner)
                    (*inner)();
            });
        });
    }

    // Replaces a failure with a single value.
    Publisher replaceError(T value) const {
        return catchError([value](Error) { return Publisher::just(value); });
    }

    // Fails with `error` when the stream has not completed within `ms` milliseconds (timer on the main queue).
    Publisher timeout(int ms, Error error) const {
        auto self = *this;
        return Publisher([self, ms, error](Subscriber<T> s) {
            // The timer belongs to a holder that lives on the GUI thread and dies with this subscription, so a
            // stream that ends early leaves no pending timer (and nothing it captured) behind.
            auto holder = new QObject;
            if (auto* app = QCoreApplication::instance())
                holder->moveToThread(app->thread());
            std::shared_ptr<QObject> timer(holder, [](QObject* o) { o->deleteLater(); });
            auto up = std::make_shared<std::function<void()>>();
            auto guard = std::weak_ptr<QObject>(timer);
            MainQueue::async([guard, ms, s, error, up] {
                auto t = guard.lock();
                if (!t)
                    return;
                auto* qtimer = new QTimer(t.get());
                qtimer->setSingleShot(true);
                QObject::connect(qtimer, &QTimer::timeout, qtimer, [s, error, up] {
                    if (*up)
                        (*up)();
                    s.fail(error);
                });
                qtimer->start(ms);
            });
            *up = self.attach(
                s, [s](T v) { s.send(std::move(v)); }, [s](Completion c) { s.complete(std::move(c)); });
            return std::function<void()>([up, timer]() mutable {
                if (*up)
                    (*up)();
                timer.reset();
            });
        });
    }

    // Re-delivers values and the completion on the main queue, one turn of the event loop later.
    Publisher receiveOnMain() const {
        auto self = *this;
        return Publisher([self](Subscriber<T> s) {
            return self.attach(
                s, [s](T v) { MainQueue::async([s, v = std::move(v)]() mutable { s.send(std::move(v)); }); },
                [s](Completion c) { MainQueue::async([s, c = std::move(c)]() mutable { s.complete(std::move(c)); }); });
        });
    }

    // Delivers values and the completion on the main queue: at once when they arrive there, otherwise one turn of
    // the event loop later, in the order they came. A reply the main queue has just been handed goes on in that turn
    // instead of queueing again behind whatever the GUI thread took on meanwhile (a page's first paint, say). Meant
    // behind subscribeOnGlobal(), so that nothing arrives while the subscriber is still subscribing.
    Publisher deliverOnMain() const {
        auto self = *this;
        return Publisher([self](Subscriber<T> s) {
            // Deliveries posted and not yet run: while there are any, later ones queue behind them.
            auto queued = std::make_shared<std::atomic<int>>(0);
            const auto deliver = [queued](std::function<void()> delivery) {
                if (MainQueue::isMainThread() && queued->load() == 0) {
                    delivery();
                    return;
                }
                ++*queued;
                MainQueue::async([queued, delivery = std::move(delivery)] {
                    delivery();
                    --*queued;
                });
            };
            return self.attach(
                s, [s, deliver](T v) { deliver([s, v = std::move(v)]() mutable { s.send(std::move(v)); }); },
                [s, deliver](Completion c) { deliver([s, c = std::move(c)]() mutable { s.complete(std::move(c)); }); });
        });
    }

    // Subscribes upstream on the global concurrent queue.
    Publisher subscribeOnGlobal() const {
        auto self = *this;
        return Publisher([self](Subscriber<T> s) {
            auto up = std::make_shared<std::function<void()>>();
            auto mutex = std::make_shared<std::mutex>();
            auto cancelled = std::make_shared<bool>(false);
            GlobalQueue::async([self, s, up, mutex, cancelled] {
                if (s.isCancelled())
                    return;
                auto c = self.forward(s);
                std::lock_guard lock(*mutex);
                if (*cancelled) {
                    if (c)
                        c();
                    return;
                }
                *up = std::move(c);
            });
            return std::function<void()>([up, mutex, cancelled] {
                std::function<void()> c;
                {
                    std::lock_guard lock(*mutex);
                    *cancelled = true;
                    c = std::move(*up);
                }
                if (c)
                    c();
            });
        });
    }

    // Side effects at each event, for logging and bookkeeping.
    Publisher handleEvents(std::function<void()> onSubscribe, std::function<void(const T&)> onValue,
                           std::function<void(const Completion&)> onCompletion = {},
                           std::function<void()> onCancel = {}) const {
        auto self = *this;
        return Publisher([=](Subscriber<T> s) {
            if (onSubscribe)
                onSubscribe();
            auto up = self.attach(
                s,
                [s, onValue](T v) {
                    if (onValue)
                        onValue(v);
                    s.send(std::move(v));
                },
                [s, onCompletion](Completion c) {
                    if (onCompletion)
                        onCompletion(c);
                    s.complete(std::move(c));
                });
            return std::function<void()>([up, onCancel] {
                if (onCancel)
                    onCancel();
                if (up)
                    up();
            });
        });
    }

    Publisher eraseToAnyPublisher() const { return *this; }

    // Connects this publisher to a downstream subscriber of the same type; returns the upstream cancel.
    std::function<void()> forward(Subscriber<T> s) const {
        return attach(
            s, [s](T v) { s.send(std::move(v)); }, [s](Completion c) { s.complete(std::move(c)); });
    }

    // Subscribes with raw handlers on behalf of `downstream`; the returned function cancels upstream.
    template <typename D>
    std::function<void()> attach(const Subscriber<D>& downstream, std::function<void(T)> onValue,
                                 std::function<void(Completion)> onCompletion) const {
        (void)downstream;
        auto state = std::make_shared<detail::SinkState<T>>();
        state->onValue = std::move(onValue);
        state->onCompletion = std::move(onCompletion);
        auto cancelUpstream = (*subscribe_)(Subscriber<T>(state));
        {
            std::lock_guard lock(state->mutex);
            if (!state->done)
                state->upstreamCancel = std::move(cancelUpstream);
        }
        return [state] { state->cancel(); };
    }

private:
    std::shared_ptr<SubscribeFn> subscribe_;
};

// A subject that forwards every value sent to it to its current subscribers (Combine's PassthroughSubject).
template <typename T>
class PassthroughSubject {
public:
    PassthroughSubject()
        : d_(std::make_shared<State>()) {}

    void send(const T& value) const {
        for (auto& s : d_->snapshot())
            s.send(value);
    }
    void finish() const { d_->end(Completion::finished()); }
    void fail(Error e) const { d_->end(Completion::failure(std::move(e))); }

    [[nodiscard]] Publisher<T> publisher() const {
        auto d = d_;
        return Publisher<T>([d](Subscriber<T> s) {
            const auto id = d->add(s);
            std::weak_ptr<State> weak = d;
            return std::function<void()>([weak, id] {
                if (auto st = weak.lock())
                    st->remove(id);
            });
        });
    }

protected:
    struct State {
        std::mutex mutex;
        std::vector<std::pair<quint64, Subscriber<T>>> subscribers;
        quint64 nextId = 1;
        std::optional<Completion> ended;

        quint64 add(Subscriber<T> s) {
            std::unique_lock lock(mutex);
            if (ended) {
                auto c = *ended;
                lock.unlock();
                s.complete(c);
                return 0;
            }
            subscribers.emplace_back(nextId, std::move(s));
            return nextId++;
        }
        void remove(quint64 id) {
            std::lock_guard lock(mutex);
            std::erase_if(subscribers, [id](const auto& p) { return p.first == id; });
        }
        std::vector<Subscriber<T>> snapshot() {
            std::lock_guard lock(mutex);
            std::vector<Subscriber<T>> out;
            out.reserve(subscribers.size());
            for (auto& p : subscribers)
                out.push_back(p.second);
            return out;
        }
        void end(Completion c) {
            std::vector<Subscriber<T>> subs;
            {
                std::lock_guard lock(mutex);
                if (ended)
                    return;
                ended = c;
                for (auto& p : subscribers)
                    subs.push_back(p.second);
                subscribers.clear();
            }
            for (auto& s : subs)
                s.complete(c);
        }
    };
    std::shared_ptr<State> d_;
};

// A published value: holds a current value and replays it to each new subscriber (CurrentValueSubject / @Published).
template <typename T>
class CurrentValueSubject {
public:
    explicit CurrentValueSubject(T initial)
        : value_(std::make_shared<Box>(std::move(initial))) {}

    [[nodiscard]] T value() const {
        std::lock_guard lock(value_->mutex);
        return value_->value;
    }
    void send(T v) const {
        {
            std::lock_guard lock(value_->mutex);
            value_->value = v;
        }
        subject_.send(v);
    }
    [[nodiscard]] Publisher<T> publisher() const {
        auto box = value_;
        auto subject = subject_;
        return Publisher<T>([box, subject](Subscriber<T> s) {
            T current;
            {
                std::lock_guard lock(box->mutex);
                current = box->value;
            }
            s.send(current);
            return subject.publisher().forward(s);
        });
    }

private:
    struct Box {
        explicit Box(T v)
            : value(std::move(v)) {}
        std::mutex mutex;
        T value;
    };
    std::shared_ptr<Box> value_;
    PassthroughSubject<T> subject_;
};

} // namespace corvale
