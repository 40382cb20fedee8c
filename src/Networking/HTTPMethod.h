#pragma once

#include <QString>

namespace corvale {

// The request methods; the server uses GET and POST.
enum class HTTPMethod { GET, POST, PUT, DELETE };

// The method's name, which is also the request's method text.
[[nodiscard]] inline QString rawValue(HTTPMethod method) {
    switch (method) {
    case HTTPMethod::GET:
        return QStringLiteral("GET");
    case HTTPMethod::POST:
        return QStringLiteral("POST");
    case HTTPMethod::PUT:
        return QStringLiteral("PUT");
    case HTTPMethod::DELETE:
        return QStringLiteral("DELETE");
    }
    return {};
}

} // namespace corvale
