#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace corvale {

// One REST exchange with a hosted JSON tree: GET, PUT or DELETE of "<url>/<path>.json?auth=<token>".
struct RealtimeRequest {
    enum class Method { get, put, remove };
    Method method = Method::get;
    QStringList path;  // validated segments; empty is the root
    QByteArray body;   // JSON text of a PUT
    QString authToken; // empty: no token
};

struct RealtimeResponse {
    bool reachedServer = false; // false: the server could not be reached (offline, refused, timed out)
    int status = 0;             // HTTP status when it was reached
    QByteArray body;
};

// How the realtime-database client talks to its server. Requests are sent and answered on the main thread.
class RealtimeTransport {
public:
    virtual ~RealtimeTransport() = default;
    virtual void send(const RealtimeRequest& request, std::function<void(RealtimeResponse)> done) = 0;
};

} // namespace corvale
