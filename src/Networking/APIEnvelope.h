#pragma once

#include "Networking/APIStatusCode.h"

#include <QString>

#include <optional>

namespace corvale {

// The server's reply: each member optional, an absent or null member leaves its field empty.
template <typename Payload>
struct APIEnvelope {
    std::optional<APIStatusCode> code;
    std::optional<QString> msg;
    std::optional<qint64> time; // server Unix time in seconds
    std::optional<Payload> data;
};

} // namespace corvale
