#include "platform/core/SharedInstances.h"

#include <mutex>
#include <vector>

namespace corvale {

namespace {
std::mutex& resetsMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
}
} // namespace

void SharedInstances::registerReset(std::function<void()> reset) {
    std::lock_guard lock(resetsMutex());
    resets().push_back(std::move(reset));
}

void SharedInstances::resetAll() {
    std::vector<std::function<void()>> all;
    {
        std::lock_guard lock(resetsMutex());
        all = resets();
    }
    // Newest first: later instances may hold on to earlier ones.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        (*it)();
}

} // namespace corvale
