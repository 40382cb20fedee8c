#pragma once

#include <QString>

namespace corvale {

// Failures of the signed-in user's service.
struct UserServiceError {
    enum class Kind { notLoggedIn, invalidResponse };
    Kind kind = Kind::notLoggedIn;

    [[nodiscard]] QString localizedDescription() const {
        return kind == Kind::notLoggedIn ? qtTrId("authNotLoggedIn") : qtTrId("authInvalidResponse");
    }
};

} // namespace corvale
