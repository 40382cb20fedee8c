#include "Services/UserLocalData.h"

#include "Services/FavoriteService.h"
#include "Services/HistoryService.h"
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

} // namespace

UserLocalData UserLocalData::current() {
    UserLocalData hooks;
    {
        std::lock_guard lock(hooksMutex());
        hooks = installed();
    }
    if (!hooks.hasFavorites)
        hooks.hasFavorites = [] { return !FavoriteService::shared().loadFavorites().isEmpty(); };
    if (!hooks.hasHistory)
        hooks.hasHistory = [] { return !HistoryService::shared().loadHistory().isEmpty(); };
    // Emptied without a version stamp, so nothing is written to the cloud.
    if (!hooks.clearFavorites)
        hooks.clearFavorites = [] { FavoriteService::shared().saveFavorites({}, false); };
    if (!hooks.clearHistory)
        hooks.clearHistory = [] { HistoryService::shared().saveHistory({}, false); };
    if (!hooks.clearCloudData)
        hooks.clearCloudData = [](qint64) {};
    return hooks;
}

void UserLocalData::install(UserLocalData hooks) {
    static std::once_flag registered;
    std::call_once(registered, [] { SharedInstances::registerReset([] { UserLocalData::install({}); }); });
    std::lock_guard lock(hooksMutex());
    installed() = std::move(hooks);
}

} // namespace corvale
