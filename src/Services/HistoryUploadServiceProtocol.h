#pragma once

#include "platform/core/Publisher.h"

#include <variant>

namespace corvale {

// What the application shell's background upload handler needs of the history store.
class HistoryUploadServiceProtocol {
public:
    virtual ~HistoryUploadServiceProtocol() = default;
    // Uploads every pending history entry, one after another; completes when done (never fails).
    virtual Publisher<std::monostate> uploadPendingHistory() = 0;
};

} // namespace corvale
