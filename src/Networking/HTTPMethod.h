#pragma once

#include <QString>

namespace corvale {

// Some system headers (arpa/nameser_compat.h) define DELETE as a macro; the case keeps its name regardless.
#pragma push_macro("DELETE")
#undef DELETE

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

#pragma pop_macro("DELETE")
