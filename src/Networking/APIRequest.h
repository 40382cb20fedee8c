#pragma once

#include "Networking/HTTPMethod.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QUrl>

#include <optional>

namespace corvale {

// A request ready for the transport: what EncryptedRequestBuilder produces and HTTPClient sends.
struct APIRequest {
    QUrl url;
    HTTPMethod method = HTTPMethod::GET;
    QMap<QString, QString> headers; // name → value; names as the server expects them
    QByteArray body;                // empty for GET
    int timeoutMs = 60000;
};

// What the transport delivers beside the body: the answer's URL, status and headers.
struct APIHTTPResponse {
    QUrl url;
    int statusCode = 0;
    QList<QPair<QByteArray, QByteArray>> headers;

    // The first header of that name, compared without regard to case; none when absent.
    [[nodiscard]] std::optional<QString> header(const QByteArray& name) const {
        for (const auto& [key, value] : headers)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return QString::fromUtf8(value);
        return std::nullopt;
    }
};

} // namespace corvale
