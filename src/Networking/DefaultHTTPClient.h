#pragma once

#include "Networking/HTTPClient.h"

namespace corvale {

// The HTTP transport over the platform's HTTP session: results on the main queue, only 200 to 299 succeed, no
// retry, no response caching. No state of its own.
class DefaultHTTPClient final : public HTTPClient {
public:
    [[nodiscard]] Publisher<HTTPReply> send(const APIRequest& request) const override;
};

} // namespace corvale
