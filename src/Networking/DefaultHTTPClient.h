#pragma once

#include "Networking/HTTPClient.h"

namespace corvale {

// The HTTP transport over the app's network access on the main thread. No state of its own; no retry, no
// response caching. Cancelling a subscription discards the reply but lets the transfer run out.
class DefaultHTTPClient final : public HTTPClient {
public:
    [[nodiscard]] Publisher<HTTPReply> send(const APIRequest& request) const override;
};

} // namespace corvale
