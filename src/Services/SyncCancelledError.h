#pragma once

#include <QString>

namespace corvale {

// A cloud-sync task stopped before its end: its user signed out, or the service is going away.
struct SyncCancelledError {
    [[nodiscard]] QString localizedDescription() const { return QStringLiteral("同步已取消"); }
};

} // namespace corvale
