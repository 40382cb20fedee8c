#include "Services/UserLocalData.h"

#include "platform/core/Log.h"
#include "platform/core/SharedInstances.h"

#include <mutex>

namespace corvale {

namespace {

std::mutex& hooksMutex() {
    static std::mutex m;
    return m;
}

UserLocalData& installed() {
    static UserLocalData hooks;
    return hooks;
}

void notWired(const char* what) {
    Log::line(QStringLiteral("⚠️ [UserService] 收藏与历史存储尚未接入，跳过: ") +
              QString::fromLatin1(what));
}

} // namespace

UserLocalData UserLocalData::current() {
    UserLocalData hooks;
    {
        std::lock_guard lock(hooksMutex());
        hooks = installed();
    }
    if (!hooks.hasFavorites)
        hooks.hasFavorites = [] {
            notWired("hasFavorites");
            return false;
        };
    if (!hooks.hasHistory)
        hooks.hasHistory = [] {
            notWired("hasHistory");
            return false;
        };
    if (!hooks.clearFavorites)
        hooks.clearFavorites = [] { notWired("clearFavorites"); };
    if (!hooks.clearHistory)
        hooks.clearHistory = [] { notWired("clearHistory"); };
    return hooks;
}

void UserLocalData::install(UserLocalData hooks) {
    static std::once_flag registered;
    std::call_once(registered, [] { SharedInstances::registerReset([] { UserLocalData::install({}); }); });
    std::lock_guard lock(hooksMutex());
    installed() = std::move(hooks);
}

} // namespace corvale
