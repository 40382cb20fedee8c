#pragma once

#include "Networking/APIRequest.h"
#include "platform/core/Publisher.h"

#include <QByteArray>

namespace corvale {

// One answer of the transport: the body and the HTTP response it came with.
struct HTTPReply {
    QByteArray body;
    APIHTTPResponse response;
};

// The API service's transport: sends a ready request and delivers one reply, or fails, on the main queue.
class HTTPClient {
public:
    virtual ~HTTPClient() = default;
    // Fails with APIError.networkError (no connection, time-out, a status outside 200 to 299) or
    // APIError.invalidResponse (an answer that is not HTTP).
    [[nodiscard]] virtual Publisher<HTTPReply> send(const APIRequest& request) const = 0;
};

} // namespace corvale
