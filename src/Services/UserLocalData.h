#pragma once

#include <QtGlobal>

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
    // Drops what the device keeps of a user's cloud data: their queued offline writes and their part of the
    // database mirror. Called when that user signs out and clears the device.
    std::function<void(qint64 userId)> clearCloudData;

    // The installed hooks, every unset one replaced by its placeholder. Safe from any thread.
    [[nodiscard]] static UserLocalData current();
    static void install(UserLocalData hooks);
};

} // namespace corvale
