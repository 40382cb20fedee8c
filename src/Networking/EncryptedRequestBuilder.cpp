#include "Networking/EncryptedRequestBuilder.h"

#include "Networking/APIError.h"
#include "Networking/CryptoError.h"
#include "Networking/CryptoService.h"
#include "Networking/SignatureGenerator.h"
#include "Networking/TimeStampManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace corvale {

namespace {

// Converts a parameter value to JSON, refusing what JSON cannot carry (rather than writing it as null).
std::optional<QJsonValue> toJSON(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return QJsonValue(QJsonValue::Null);
    case QMetaType::Bool:
        return QJsonValue(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QJsonValue(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const auto v = value.toULongLong();
        if (v > static_cast<qulonglong>(std::numeric_limits<qint64>::max()))
            return QJsonValue(static_cast<double>(v));
        return QJsonValue(static_cast<qint64>(v));
    }
    case QMetaType::Float:
    case QMetaType::Double: {
        const auto v = value.toDouble();
        if (!std::isfinite(v))
            return std::nullopt;
        return QJsonValue(v);
    }
    case QMetaType::QString:
        if (!value.toString().isValidUtf16())
            return std::nullopt;
        return QJsonValue(value.toString());
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        QJsonArray array;
        const auto list = value.toList();
        for (const auto& item : list) {
            auto converted = toJSON(item);
            if (!converted)
                return std::nullopt;
            array.append(*converted);
        }
        return QJsonValue(array);
    }
    case QMetaType::QVariantMap: {
        QJsonObject object;
        const auto map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) {
            auto converted = toJSON(it.value());
            if (!converted)
                return std::nullopt;
            object.insert(it.key(), *converted);
        }
        return QJsonValue(object);
    }
    default:
        return std::nullopt;
    }
}

} // namespace

EncryptedRequestBuilder::EncryptedRequestBuilder(APIConfiguration config)
    : EncryptedRequestBuilder(std::move(config), TimeStampManager::shared()) {}

EncryptedRequestBuilder::EncryptedRequestBuilder(APIConfiguration config, const TimeStampManager& clock)
    : config(std::move(config))
    , clock_(&clock) {}

std::optional<QByteArray> EncryptedRequestBuilder::parameterJSON(const QVariantMap& parameters) {
    auto json = toJSON(QVariant(parameters));
    if (!json)
        return std::nullopt;
    return QJsonDocument(json->toObject()).toJson(QJsonDocument::Compact);
}

Expected<APIRequest> EncryptedRequestBuilder::buildRequest(const QString& path, HTTPMethod method,
                                                           const QVariantMap& parameters) const {
    const QUrl url(config.baseURL + path, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return Error::from(APIError::invalidURL());

    const auto json = parameterJSON(parameters);
    if (!json)
        return Error::from(APIError::encryptionError(CryptoError::jsonSerializationFailed()));

    auto ciphertext = CryptoService::encryptBytes(*json, config.requestKey, config.iv);
    if (!ciphertext)
        return ciphertext.error();
    const auto p = QString::fromLatin1(ciphertext.value().toBase64());

    APIRequest request;
    request.method = method;
    request.timeoutMs = 60000;
    request.headers = SignatureGenerator::buildHeaders(
        config, path, rawValue(method), method == HTTPMethod::GET ? std::optional<QString>(p) : std::nullopt, *clock_);
    request.url = url;
    if (method == HTTPMethod::GET) {
        // "+", "/" and "=" are escaped, so that a server that reads "+" in a query as a space still receives the
        // Base64 text unchanged.
        request.url.setQuery(QStringLiteral("p=") + QString::fromLatin1(QUrl::toPercentEncoding(p)), QUrl::StrictMode);
    } else {
        QJsonObject body{{QStringLiteral("p"), p}};
        request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
        request.headers.insert(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    }
    return request;
}

} // namespace corvale
