#pragma once

#include "platform/core/SharedInstances.h"

#include <memory>
#include <mutex>

namespace corvale {

// The slot behind a replaceable process-wide instance: `Base::shared()` creates a `Default` on first use, a test
// installs a fake with `set`, and SharedInstances::resetAll() empties it. One slot per Base, thread-safe.
template <typename Base, typename Default>
class SharedSlot final {
public:
    static Base& get() {
        std::lock_guard lock(mutex());
        registerResetOnce();
        auto& s = slot();
        if (!s)
            s = std::make_unique<Default>();
        return *s;
    }
    static void set(std::unique_ptr<Base> instance) {
        std::lock_guard lock(mutex());
        registerResetOnce();
        slot() = std::move(instance);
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
                std::lock_guard lock(mutex());
                slot().reset();
            });
        });
    }
};

} // namespace corvale
