#include "Services/PlaybackErrorClassifier.h"

#include "Networking/APIError.h"
#include "Networking/CryptoError.h"
#include "Networking/JSONDecodingError.h"
#include "Services/NetworkInfoService.h"
#include "platform/core/Error.h"
#include "platform/core/HTTPError.h"

#include <QRegularExpression>

namespace corvale {

namespace {

const QString urlErrorDomain = QStringLiteral("NSURLErrorDomain");

// Our transport's errors are the URL errors of this platform; each kind stands for the Foundation code it covers.
int urlCode(const HTTPError& error) {
    switch (error.kind) {
    case HTTPError::Kind::cancelled:
        return URLErrorCode::cancelled;
    case HTTPError::Kind::timedOut:
        return URLErrorCode::timedOut;
    case HTTPError::Kind::cannotConnect:
        return URLErrorCode::cannotConnectToHost;
    case HTTPError::Kind::badStatus:
        return URLErrorCode::badServerResponse;
    case HTTPError::Kind::invalidURL:
        return URLErrorCode::badURL;
    case HTTPError::Kind::fileError:
        return URLErrorCode::cannotCreateFile;
    case HTTPError::Kind::bodyTooLarge:
        return URLErrorCode::dataLengthExceedsMaximum;
    case HTTPError::Kind::other:
        break;
    }
    // Resets, truncated bodies and TLS failures: the connection went away under the transfer.
    return URLErrorCode::networkConnectionLost;
}

QString domainOf(const Error& error) {
    if (const auto* platform = error.as<PlatformError>())
        return platform->domain;
    if (error.is<APIError>())
        return QStringLiteral("APIError");
    if (error.is<HTTPError>())
        return urlErrorDomain;
    return error.domain();
}

int codeOf(const Error& error) {
    if (const auto* platform = error.as<PlatformError>())
        return platform->code;
    if (const auto* api = error.as<APIError>())
        return static_cast<int>(api->kind);
    if (const auto* http = error.as<HTTPError>())
        return urlCode(*http);
    return error.code();
}

} // namespace

namespace PlaybackErrorClassifier {

QString urlErrorCode(int code) {
    switch (code) {
    case URLErrorCode::notConnectedToInternet:
    case URLErrorCode::dataNotAllowed:
        return QStringLiteral("network_offline");
    case URLErrorCode::timedOut:
        return QStringLiteral("timeout");
    case URLErrorCode::networkConnectionLost:
        return QStringLiteral("connection_lost");
    case URLErrorCode::cannotFindHost:
    case URLErrorCode::cannotConnectToHost:
    case URLErrorCode::dnsLookupFailed:
        return QStringLiteral("host_unreachable");
    case URLErrorCode::cancelled:
        return QStringLiteral("cancelled");
    default:
        return QStringLiteral("url_") + QString::number(code);
    }
}

QString errorCode(const Error& error) {
    if (error.isNull())
        return QStringLiteral("unknown");
    if (const auto* api = error.as<APIError>()) {
        switch (api->kind) {
        case APIError::Kind::encryptionError:
        case APIError::Kind::decryptionError:
            return QStringLiteral("api_crypto");
        case APIError::Kind::networkError:
            if (!api->underlying.isNull())
                return errorCode(api->underlying);
            break;
        case APIError::Kind::serverError:
            return QStringLiteral("api_") + QString::number(api->code);
        case APIError::Kind::invalidURL:
            return QStringLiteral("api_invalid_url");
        case APIError::Kind::noData:
        case APIError::Kind::decodingError:
        case APIError::Kind::invalidResponse:
            return QStringLiteral("api_bad_response");
        }
    }
    // The server client's own decoding and crypto failures are what an APIError would call them.
    if (error.is<JSONDecodingError>())
        return QStringLiteral("api_bad_response");
    if (error.is<CryptoError>())
        return QStringLiteral("api_crypto");
    if (const auto* http = error.as<HTTPError>())
        return urlErrorCode(urlCode(*http));
    if (const auto* platform = error.as<PlatformError>()) {
        const auto& underlying = platform->underlying;
        if (underlying.is<HTTPError>() ||
            (underlying.as<PlatformError>() && underlying.as<PlatformError>()->domain == urlErrorDomain))
            return urlErrorCode(codeOf(underlying));
    }
    const QString domain = domainOf(error);
    if (domain == urlErrorDomain)
        return urlErrorCode(codeOf(error));
    static const QRegularExpression separators(QStringLiteral("[. ]"));
    QString cleaned = domain;
    cleaned.replace(separators, QStringLiteral("_"));
    return QStringLiteral("player_") + cleaned.left(40) + QLatin1Char('_') + QString::number(codeOf(error));
}

QString errorCodeFromMessage(const QString& message) {
    const QString lower = message.toLower();
    const auto has = [&lower](const char* text) { return lower.contains(QLatin1String(text)); };
    if (has("file not found"))
        return QStringLiteral("local_file_missing");
    if (has("incomplete") || has("corrupted"))
        return QStringLiteral("local_incomplete");
    if (has("http server") || has("local http"))
        return QStringLiteral("http_server_down");
    if (has("api response") || has("code not 100000"))
        return QStringLiteral("api_bad_response");
    if (has("network") || has("offline") || has("not connected"))
        return QStringLiteral("network_offline");
    return QStringLiteral("unknown");
}

bool isRetryable(const Error& error) {
    if (const auto* api = error.as<APIError>()) {
        switch (api->kind) {
        case APIError::Kind::networkError:
            return !api->underlying.isNull() && isRetryableNetworkError(api->underlying);
        case APIError::Kind::serverError:
            return api->code >= 500 && api->code <= 599;
        case APIError::Kind::noData:
        case APIError::Kind::invalidResponse:
            return true;
        case APIError::Kind::encryptionError:
        case APIError::Kind::decryptionError:
        case APIError::Kind::invalidURL:
        case APIError::Kind::decodingError:
            return false;
        }
    }
    if (error.is<JSONDecodingError>() || error.is<CryptoError>())
        return false;
    return isRetryableNetworkError(error);
}

QString networkType() {
    return networkType(NetworkInfoService::shared());
}

QString networkType(const NetworkInfoService& network) {
    if (!network.isConnected())
        return QStringLiteral("none");
    if (network.isWiFi())
        return QStringLiteral("wifi");
    if (network.connectionType() == NetworkTransport::cellular)
        return QStringLiteral("cellular");
    return QStringLiteral("other");
}

} // namespace PlaybackErrorClassifier

bool isRetryableNetworkError(const Error& error) {
    if (error.isNull())
        return false;
    if (const auto* http = error.as<HTTPError>()) {
        switch (urlCode(*http)) {
        case URLErrorCode::timedOut:
        case URLErrorCode::networkConnectionLost:
        case URLErrorCode::cannotConnectToHost:
            return true;
        default:
            // A status outside 200-299 of our transport: worth a retry only when the server said it failed.
            return http->kind == HTTPError::Kind::badStatus && http->statusCode >= 500 && http->statusCode <= 599;
        }
    }
    const auto* platform = error.as<PlatformError>();
    if (platform && !platform->underlying.isNull())
        return isRetryableNetworkError(platform->underlying);
    if (domainOf(error) != urlErrorDomain) {
        if (!platform)
            return false;
        const QVariant status = platform->userInfo.value(QStringLiteral("StatusCode"));
        const int type = status.typeId();
        if (type != QMetaType::Int && type != QMetaType::LongLong && type != QMetaType::UInt &&
            type != QMetaType::ULongLong)
            return false;
        const qint64 value = status.toLongLong();
        return value >= 500 && value <= 599;
    }
    switch (codeOf(error)) {
    case URLErrorCode::timedOut:
    case URLErrorCode::networkConnectionLost:
    case URLErrorCode::cannotConnectToHost:
    case URLErrorCode::dnsLookupFailed:
    case URLErrorCode::resourceUnavailable:
        return true;
    default:
        return false;
    }
}

} // namespace corvale
