#include "Services/PlaybackErrorClassifier.h"
#include "Networking/APIError.h"
#include "Networking/JSONDecodingError.h"
#include "platform/core/Error.h"
#include "platform/core/HTTPError.h"

#include <gtest/gtest.h>

using namespace corvale;

namespace {

Error urlError(int code) {
    return Error::make(QStringLiteral("NSURLErrorDomain"), code, QStringLiteral("url"));
}
Error withUnderlying(QString domain, int code, Error underlying) {
    PlatformError e{std::move(domain), code, QStringLiteral("wrapped"), std::move(underlying), {}};
    return Error::from(std::move(e));
}
Error withStatus(QVariant status) {
    PlatformError e{QStringLiteral("CoreMediaErrorDomain"),
                    -12938,
                    QStringLiteral("HTTP"),
                    Error(),
                    {{QStringLiteral("StatusCode"), std::move(status)}}};
    return Error::from(std::move(e));
}
Error http(HTTPError::Kind kind) {
    return Error::from(HTTPError::make(kind));
}

struct Case {
    const char* name;
    Error error;
    QString code;
    bool retryable;
};

} // namespace

TEST(PlaybackErrorClassifier, CodesAndRetryDecisions) {
    const QList<Case> cases = {
        {"no error", Error(), QStringLiteral("unknown"), false},
        {"crypto", Error::from(APIError::decryptionError({})), QStringLiteral("api_crypto"), false},
        {"wrapped time-out", Error::from(APIError::networkError(urlError(URLErrorCode::timedOut))),
         QStringLiteral("timeout"), true},
        {"transport time-out", Error::from(APIError::networkError(http(HTTPError::Kind::timedOut))),
         QStringLiteral("timeout"), true},
        {"refused connection", Error::from(APIError::networkError(http(HTTPError::Kind::cannotConnect))),
         QStringLiteral("host_unreachable"), true},
        {"HTTP 500 from the transport", Error::from(APIError::networkError(Error::from(HTTPError::badStatus(500, {})))),
         QStringLiteral("url_-1011"), true},
        {"HTTP 404 from the transport", Error::from(APIError::networkError(Error::from(HTTPError::badStatus(404, {})))),
         QStringLiteral("url_-1011"), false},
        {"cancelled transfer", Error::from(APIError::networkError(http(HTTPError::Kind::cancelled))),
         QStringLiteral("cancelled"), false},
        {"server 503", Error::from(APIError::serverError(503, std::nullopt)), QStringLiteral("api_503"), true},
        {"server 404", Error::from(APIError::serverError(404, std::nullopt)), QStringLiteral("api_404"), false},
        {"server 600", Error::from(APIError::serverError(600, std::nullopt)), QStringLiteral("api_600"), false},
        {"invalid URL", Error::from(APIError::invalidURL()), QStringLiteral("api_invalid_url"), false},
        {"no data", Error::from(APIError::noData()), QStringLiteral("api_bad_response"), true},
        {"decoding", Error::from(APIError::decodingError()), QStringLiteral("api_bad_response"), false},
        {"HTML instead of JSON", Error::from(JSONDecodingError{QStringLiteral("not JSON")}),
         QStringLiteral("api_bad_response"), false},
        {"offline", urlError(URLErrorCode::notConnectedToInternet), QStringLiteral("network_offline"), false},
        {"data not allowed", urlError(URLErrorCode::dataNotAllowed), QStringLiteral("network_offline"), false},
        {"connection lost", urlError(URLErrorCode::networkConnectionLost), QStringLiteral("connection_lost"), true},
        {"DNS", urlError(URLErrorCode::dnsLookupFailed), QStringLiteral("host_unreachable"), true},
        {"bad server response", urlError(URLErrorCode::badServerResponse), QStringLiteral("url_-1011"), false},
        {"player error", Error::make(QStringLiteral("Media.Player Error"), 7, {}),
         QStringLiteral("player_Media_Player_Error_7"), false},
        {"long domain", Error::make(QString(50, QLatin1Char('a')) + QStringLiteral(".x"), -1, {}),
         QStringLiteral("player_") + QString(40, QLatin1Char('a')) + QStringLiteral("_-1"), false},
        {"underlying time-out",
         withUnderlying(QStringLiteral("AVFoundationErrorDomain"), -11800, urlError(URLErrorCode::timedOut)),
         QStringLiteral("timeout"), true},
        {"status 502", withStatus(502), QStringLiteral("player_CoreMediaErrorDomain_-12938"), true},
        {"status as text", withStatus(QStringLiteral("502")), QStringLiteral("player_CoreMediaErrorDomain_-12938"),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaybackErrorClassifier::errorCode(c.error), c.code);
        if (!c.error.isNull()) {
            EXPECT_EQ(PlaybackErrorClassifier::isRetryable(c.error), c.retryable);
        }
    }
}

TEST(PlaybackErrorClassifier, CodesFromMessagesFollowTheRowOrder) {
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("Local HTTP server not started"), QStringLiteral("http_server_down")},
        {QStringLiteral("File Not Found"), QStringLiteral("local_file_missing")},
        {QStringLiteral("network corrupted"), QStringLiteral("local_incomplete")},
        {QStringLiteral("API response format error or code not 100000"), QStringLiteral("api_bad_response")},
        {QStringLiteral("Not connected"), QStringLiteral("network_offline")},
        {QString(), QStringLiteral("unknown")},
        {QStringLiteral("something else"), QStringLiteral("unknown")},
    };
    for (const auto& [message, code] : cases)
        EXPECT_EQ(PlaybackErrorClassifier::errorCodeFromMessage(message), code) << message.toStdString();
}
