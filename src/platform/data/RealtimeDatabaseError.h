#pragma once

#include <QString>

namespace corvale {

// The realtime-database client's errors. `offline` is what a caller sees when the server cannot be reached; writes
// that failed with it stay in the client's journal and reach the server once it is back.
struct RealtimeDatabaseError {
    enum class Code {
        offline,           // the server could not be reached
        permissionDenied,  // the server refused the token or the path (the read is cancelled)
        invalidPath,       // a path segment the tree does not allow
        serverError,       // any other refusal by the server
        malformedResponse, // the server's answer is not JSON
        cancelled          // a queued write was dropped before it reached the server (its user signed out)
    };

    static constexpr const char* domain = "com.corvale.realtimedatabase";

    Code code = Code::serverError;
    QString detail;

    [[nodiscard]] bool isOffline() const { return code == Code::offline; }
    [[nodiscard]] QString localizedDescription() const {
        switch (code) {
        case Code::offline:
            return QStringLiteral("The client is offline.");
        case Code::permissionDenied:
            return QStringLiteral("Permission denied.");
        case Code::invalidPath:
            return QStringLiteral("Invalid path: %1").arg(detail);
        case Code::serverError:
            return detail.isEmpty() ? QStringLiteral("The database server refused the request.")
                                    : QStringLiteral("The database server refused the request: %1").arg(detail);
        case Code::malformedResponse:
            return QStringLiteral("The database server sent an unreadable answer.");
        case Code::cancelled:
            return QStringLiteral("The write was dropped before it reached the server.");
        }
        return {};
    }
};

} // namespace corvale
