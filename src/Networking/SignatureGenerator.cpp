/*
 * Builds the identifying headers of a request and signs it. A fresh request id and the corrected
 * time are joined with the path, and for GET the body, into one text, whose HMAC becomes X-Sign.
 * The same id and time then go out as headers beside the signature, so a receiver can rebuild the
 * signed text.
 */
#include "Networking/SignatureGenerator.h"

#include "Networking/APIEnvironment.h"
#include "Networking/TimeStampManager.h"

#include <QStringList>
#include <QUuid>

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace corvale {

// Path "/a", body "b", time 1700 and id "ID" give "/a-b-1700-ID" for GET and "/a-1700-ID" for
// POST. An empty but present GET body still adds its part: "/a--1700-ID".
QString SignatureGenerator::signedText(const QString& path, const QString& method, const std::optional<QString>& body,
                                       const QString& timestamp, const QString& requestId) {
    QStringList parts{path};
    if (method.toUpper() == QLatin1String("GET") && body)
        parts << *body;
    parts << timestamp << requestId;
    return parts.join(QLatin1Char('-'));
}

QString SignatureGenerator::signature(const QString& signingKey, const QString& text) {
    const auto key = signingKey.toUtf8();
    // A text that cannot be encoded signs the empty input.
    const auto data = text.isValidUtf16() ? text.toUtf8() : QByteArray();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.constData(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size()), digest, &length);
    // SHA-256 gives 32 bytes, which Base64 turns into 44 characters. The explicit length matters
    // because a digest may contain zero bytes.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), static_cast<int>(length)).toBase64());
}

QMap<QString, QString> SignatureGenerator::buildHeaders(const APIConfiguration& config, const QString& path,
                                                        const QString& method, const std::optional<QString>& body,
                                                        const TimeStampManager& clock) {
    // Upper-cased before signing, since the signed text and X-Reqid must carry the identical
    // string.
    const auto requestId = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    const auto timestamp = QString::number(clock.currentTimestamp());
    const auto sign = signature(config.signingKey, signedText(path, method, body, timestamp, requestId));

    const auto environment = APIEnvironment::current();
    const auto systemRegion = environment.systemRegion();
    const auto actualRegion = environment.actualRegion();

    QMap<QString, QString> headers;
    const auto token = environment.userToken();
    // An empty token means no session, and the header is then left out instead of being sent
    // blank.
    if (!token.isEmpty())
        headers.insert(QStringLiteral("Authorization"), token);
    headers.insert(QStringLiteral("Client-Version"), QStringLiteral("1.0.4"));
    headers.insert(QStringLiteral("Client-Type"), QStringLiteral("2"));
    headers.insert(QStringLiteral("X-Channel"), QString::number(23));
    headers.insert(QStringLiteral("X-Deviceid"), environment.deviceId());
    headers.insert(QStringLiteral("X-Language"), environment.apiLanguageCode());
    headers.insert(QStringLiteral("X-Sysreg"), systemRegion);
    // The fallback applies only when no actual region is known; an empty string that is present is
    // sent as it is.
    headers.insert(QStringLiteral("X-Actreg"), actualRegion ? *actualRegion : systemRegion);
    headers.insert(QStringLiteral("X-Forenv"), QString::number(environment.environmentFlags()));
    headers.insert(QStringLiteral("X-Sign"), sign);
    headers.insert(QStringLiteral("X-Reqid"), requestId);
    headers.insert(QStringLiteral("X-Timestamp"), timestamp);
    return headers;
}

} // namespace corvale
