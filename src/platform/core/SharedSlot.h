#pragma once

#include "platform/core/SharedInstances.h"

#include <memory>
#include <mutex>
#include <utility>

namespace corvale {

// The slot behind a replaceable process-wide instance: `Base::shared()` creates its instance on first use (a
// `Default`, or what the factory makes), a test installs a fake with `set`, and SharedInstances::resetAll() empties
// it. One slot per Base; creation happens under the slot's lock, so two threads asking at once get one instance.
template <typename Base, typename Default = Base>
class SharedSlot final {
public:
    static Base& get() {
        return get([] { return std::make_unique<Default>(); });
    }
    template <typename Factory>
    static Base& get(Factory&& make) {
        std::lock_guard lock(mutex());
        registerResetOnce();
        auto& s = slot();
        if (!s)
            s = make();
        return *s;
    }
    static void set(std::unique_ptr<Base> instance) {
        std::unique_ptr<Base> previous;
        std::lock_guard lock(mutex());
        registerResetOnce();
        previous = std::exchange(slot(), std::move(instance));
    }
    [[nodiscard]] static bool has() {
        std::lock_guard lock(mutex());
        return slot() != nullptr;
    }

private:
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static std::unique_ptr<Base>& slot() {
        static std::unique_ptr<Base> s;
        return s;
    }
    static void registerResetOnce() {
        static std::once_flag registered;
        std::call_once(registered, [] {
            SharedInstances::registerReset([] {
                // The instance goes outside the lock: its teardown may reach other shared instances.
                std::unique_ptr<Base> gone;
                {
                    std::lock_guard lock(mutex());
                    gone = std::move(slot());
                }
            });
        });
    }
};

} // namespace corvale
