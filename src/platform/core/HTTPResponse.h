#pragma once

#include "platform/core/HTTPHeaders.h"

#include <QByteArray>
#include <QUrl>

namespace corvale {

// What the server answered. For a download to a file the body stays empty: it is in the file.
struct HTTPResponse {
    int statusCode = 0;
    HTTPHeaders headers;
    // The URL that answered, after redirects.
    QUrl url;
    QByteArray body;

    [[nodiscard]] bool isSuccessStatus() const { return statusCode >= 200 && statusCode <= 299; }
};

} // namespace corvale
