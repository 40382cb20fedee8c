#pragma once

#include <functional>

namespace corvale {

// What the signed-in user's service needs of the favourites and history stores: whether the device holds any, and
// emptying them without a version stamp or a cloud write. The defaults are the app's own stores; tests install
// their own.
struct UserLocalData {
    std::function<bool()> hasFavorites;
    std::function<bool()> hasHistory;
    std::function<void()> clearFavorites;
    std::function<void()> clearHistory;

    // The installed hooks, every unset one replaced by its placeholder. Safe from any thread.
    [[nodiscard]] static UserLocalData current();
    static void install(UserLocalData hooks);
};

} // namespace corvale
