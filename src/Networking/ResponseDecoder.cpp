#include "Networking/ResponseDecoder.h"

#include "Networking/APIError.h"
#include "Networking/CryptoService.h"
#include "Networking/JSONDecodingError.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <cmath>

namespace corvale {

namespace {

Error decodingError(const QString& description) {
    return Error::from(JSONDecodingError{description});
}

std::optional<qint64> integerValue(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    const auto number = value.toDouble();
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(number) || std::trunc(number) != number || number < -limit || number >= limit)
        return std::nullopt;
    return static_cast<qint64>(number);
}

bool isValidUtf8(const QByteArray& bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) {
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString text = decoder(bytes);
            Q_UNUSED(text);
            return !decoder.hasError();
        }
    return true;
}

bool isBase64Character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

ResponseDecoder::ResponseDecoder(APIConfiguration config)
    : config(std::move(config)) {}

Expected<APIEnvelope<JSONValue>> ResponseDecoder::parseEnvelope(const QByteArray& json) {
    QJsonParseError parseError;
    const auto document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return decodingError(parseError.errorString());
    if (!document.isObject())
        return decodingError(QStringLiteral("Expected to decode a dictionary"));
    const auto object = document.object();
    APIEnvelope<JSONValue> envelope;

    const auto code = object.value(QLatin1String("code"));
    if (!code.isUndefined() && !code.isNull()) {
        if (auto integer = integerValue(code))
            envelope.code = APIStatusCode{*integer};
        else if (code.isString())
            envelope.code = APIStatusCode{code.toString()};
        else
            return decodingError(QStringLiteral("Unsupported code type"));
    }
    const auto msg = object.value(QLatin1String("msg"));
    if (!msg.isUndefined() && !msg.isNull()) {
        if (!msg.isString())
            return decodingError(QStringLiteral("Expected to decode String for msg"));
        envelope.msg = msg.toString();
    }
    const auto time = object.value(QLatin1String("time"));
    if (!time.isUndefined() && !time.isNull()) {
        const auto integer = integerValue(time);
        if (!integer)
            return decodingError(QStringLiteral("Expected to decode Int for time"));
        envelope.time = *integer;
    }
    const auto data = object.value(QLatin1String("data"));
    if (!data.isUndefined() && !data.isNull())
        envelope.data = JSONValue::fromJson(data);
    return envelope;
}

std::optional<QByteArray> ResponseDecoder::decodeBase64(const QByteArray& text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    qsizetype padding = 0;
    if (!text.isEmpty() && text.back() == '=')
        padding = text.size() >= 2 && text.at(text.size() - 2) == '=' ? 2 : 1;
    const auto end = text.size() - padding;
    for (qsizetype i = 0; i < end; ++i)
        if (!isBase64Character(text.at(i)))
            return std::nullopt;
    auto result = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return std::move(*result);
}

Expected<APIEnvelope<JSONValue>> ResponseDecoder::decodeEnvelope(const QByteArray& body) const {
    // A plain envelope first; why it failed does not matter, the body may be ciphertext.
    if (auto plain = parseEnvelope(body))
        return plain;
    if (!isValidUtf8(body))
        return Error::from(APIError::invalidResponse());
    // One surrounding pair of quotes is a JSON string; nothing else is trimmed or unescaped.
    QByteArray text = body;
    if (text.size() > 1 && text.front() == '"' && text.back() == '"')
        text = text.mid(1, text.size() - 2);
    const auto ciphertext = decodeBase64(text);
    if (!ciphertext)
        return Error::from(APIError::decryptionError(CryptoError::base64DecodingFailed()));
    auto plaintext = CryptoService::decrypt(*ciphertext, config.responseKey, config.iv);
    if (!plaintext)
        return plaintext.error();
    return parseEnvelope(plaintext.value());
}

Expected<QVariantMap> ResponseDecoder::decodeResponse(const QByteArray& body) const {
    auto envelope = decodeEnvelope(body);
    if (!envelope)
        return envelope.error();
    const auto& e = envelope.value();
    QVariantMap response;
    if (e.code) {
        if (e.code->isInt())
            response.insert(QStringLiteral("code"), QVariant(static_cast<qlonglong>(e.code->intValue())));
        else
            response.insert(QStringLiteral("code"), e.code->stringValue());
    }
    if (e.msg)
        response.insert(QStringLiteral("msg"), *e.msg);
    if (e.time)
        response.insert(QStringLiteral("time"), QVariant(static_cast<qlonglong>(*e.time)));
    if (e.data)
        response.insert(QStringLiteral("data"), e.data->anyValue());
    return response;
}

} // namespace corvale
