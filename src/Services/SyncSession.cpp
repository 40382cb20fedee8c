#include "Services/SyncSession.h"

#include "Services/UserService.h"

namespace corvale {

SyncSession SyncSession::standard() {
    return SyncSession{[]() -> std::optional<qint64> {
                           const auto user = UserService::shared().currentUser();
                           return user ? std::optional<qint64>(user->id) : std::nullopt;
                       },
                       [] { return UserService::shared().userToken(); }};
}

} // namespace corvale
