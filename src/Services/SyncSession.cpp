#include "Services/SyncSession.h"

namespace corvale {

SyncSession SyncSession::standard() {
    // Nobody is signed in until the user service is wired in here.
    return SyncSession{[] { return std::optional<qint64>(); }, [] { return std::optional<QString>(); }};
}

} // namespace corvale
