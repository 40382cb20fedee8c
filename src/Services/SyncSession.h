#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace corvale {

// Who is signed in, as the favourites, history and cloud-sync services see it: the user's numeric id and the
// session token. Signed in means both are present. Safe from any thread when its sources are.
struct SyncSession {
    std::function<std::optional<qint64>()> currentUserId;
    std::function<std::optional<QString>()> userToken;

    [[nodiscard]] std::optional<qint64> userId() const { return currentUserId ? currentUserId() : std::nullopt; }
    [[nodiscard]] std::optional<QString> token() const { return userToken ? userToken() : std::nullopt; }
    [[nodiscard]] bool isLoggedIn() const { return userId().has_value() && token().has_value(); }

    // The app's signed-in user.
    static SyncSession standard();
};

} // namespace corvale
