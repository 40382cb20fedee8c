#pragma once

#include "platform/data/RealtimeTransport.h"

#include <QUrl>

#include <memory>

class QNetworkAccessManager;

namespace corvale {

// REST over HTTP(S) with QNetworkAccessManager: "<url>/<path>.json?auth=<token>". Main thread only.
class RealtimeRestTransport final : public RealtimeTransport {
public:
    explicit RealtimeRestTransport(QUrl baseUrl, int timeoutMs = 15000);
    ~RealtimeRestTransport() override;

    void send(const RealtimeRequest& request, std::function<void(RealtimeResponse)> done) override;

    // The request URL for `path` (the token is added separately and never logged).
    [[nodiscard]] QUrl urlFor(const QStringList& path) const;

private:
    QUrl baseUrl_;
    int timeoutMs_;
    std::unique_ptr<QNetworkAccessManager> manager_;
};

} // namespace corvale
