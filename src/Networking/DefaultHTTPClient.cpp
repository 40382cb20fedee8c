#include "Networking/DefaultHTTPClient.h"

#include "Networking/APIError.h"
#include "platform/core/MainQueue.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace corvale {

namespace {

// One access manager for the process, living on the GUI thread with the application as its parent.
QNetworkAccessManager& accessManager() {
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

QNetworkReply* start(const APIRequest& request) {
    QNetworkRequest networkRequest(request.url);
    networkRequest.setTransferTimeout(request.timeoutMs);
    for (auto it = request.headers.begin(); it != request.headers.end(); ++it)
        networkRequest.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    auto& manager = accessManager();
    switch (request.method) {
    case HTTPMethod::GET:
        return manager.get(networkRequest);
    case HTTPMethod::POST:
        return manager.post(networkRequest, request.body);
    case HTTPMethod::PUT:
        return manager.put(networkRequest, request.body);
    case HTTPMethod::DELETE:
        return manager.sendCustomRequest(networkRequest, "DELETE", request.body);
    }
    return nullptr;
}

// The transport's own error, described without the request URL (whose query carries the parameters).
Error transportError(QNetworkReply* reply, const QVariant& status) {
    if (status.isValid()) {
        const auto code = status.toInt();
        return Error::make(QStringLiteral("HTTPClient"), code,
                           QStringLiteral("Response status code was unacceptable: %1.").arg(code));
    }
    return Error::make(QStringLiteral("QNetworkReply"), reply->error(), reply->errorString());
}

} // namespace

Publisher<HTTPReply> DefaultHTTPClient::send(const APIRequest& request) const {
    return Publisher<HTTPReply>([request](Subscriber<HTTPReply> subscriber) {
        MainQueue::async([request, subscriber] {
            if (subscriber.isCancelled())
                return;
            auto* reply = start(request);
            QObject::connect(reply, &QNetworkReply::finished, reply, [reply, subscriber] {
                reply->deleteLater();
                const auto status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
                const bool statusOK = status.isValid() && status.toInt() >= 200 && status.toInt() <= 299;
                if (reply->error() != QNetworkReply::NoError || (status.isValid() && !statusOK)) {
                    subscriber.fail(Error::from(APIError::networkError(
                        transportError(reply, status.isValid() && !statusOK ? status : QVariant()))));
                    return;
                }
                if (!status.isValid()) {
                    subscriber.fail(Error::from(APIError::invalidResponse()));
                    return;
                }
                HTTPReply result;
                result.body = reply->readAll();
                result.response.url = reply->url();
                result.response.statusCode = status.toInt();
                result.response.headers = reply->rawHeaderPairs();
                subscriber.send(std::move(result));
                subscriber.finish();
            });
        });
        return std::function<void()>();
    });
}

} // namespace corvale
