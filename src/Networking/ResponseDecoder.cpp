/*
 * Decodes a reply body in two attempts: first as a plain JSON envelope, then as Base64 ciphertext
 * that is decrypted and parsed by the same code. Parsing checks the types of the four known
 * members and collects them in a map, dropping other keys. The typed envelope is built from that
 * map, so it relies on those checks and makes none of its own. Failures travel back as errors in
 * the returned value, and the configuration is used only for the key and IV of the second attempt.
 */
#include "Networking/ResponseDecoder.h"

#include "Networking/APIError.h"
#include "Networking/CryptoService.h"
#include "Networking/JSONDecodingError.h"
#include "Networking/JSONReader.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <cmath>

namespace corvale {

namespace {

Error decodingError(const QString& description) {
    return Error::from(JSONDecodingError{description});
}

// Expects a map from parseResponse, where a code is either a 64-bit integer or text. The two stay
// distinct: 200 becomes an integer status code and "200" a text one. A member missing from the map
// leaves the envelope's field at its default.
APIEnvelope<JSONValue> envelopeOf(const QVariantMap& response) {
    APIEnvelope<JSONValue> envelope;
    const auto code = response.value(QStringLiteral("code"));
    if (code.metaType().id() == QMetaType::LongLong)
        envelope.code = APIStatusCode{qint64(code.toLongLong())};
    else if (code.isValid())
        envelope.code = APIStatusCode{code.toString()};
    if (response.contains(QStringLiteral("msg")))
        envelope.msg = response.value(QStringLiteral("msg")).toString();
    if (response.contains(QStringLiteral("time")))
        envelope.time = response.value(QStringLiteral("time")).toLongLong();
    if (response.contains(QStringLiteral("data")))
        envelope.data = JSONValue::fromJson(QJsonValue::fromVariant(response.value(QStringLiteral("data"))));
    return envelope;
}

bool isValidUtf8(const QByteArray& bytes) {
    // Bytes below 0x80 are valid UTF-8 by themselves, so pure ASCII needs no decoding. The first
    // higher byte has the whole array decoded once, and that result is final.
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

Expected<QVariantMap> ResponseDecoder::parseResponse(const QByteArray& json) {
    QString reason;
    const auto document = JSONReader::read(json, &reason);
    if (!document)
        return decodingError(reason);
    if (document->metaType().id() != QMetaType::QVariantMap)
        return decodingError(QStringLiteral("Expected to decode a dictionary"));
    const auto object = document->toMap();
    QVariantMap response;
    // Each member is taken only when present and not null; a member of the wrong type fails the whole envelope.
    auto member = [&object](const char* key) {
        const auto value = object.value(QLatin1String(key));
        // A JSON null arrives as a valid variant holding nullptr, which the type checks below
        // would reject. Mapping it to an invalid variant makes it look the same as an absent key.
        return value.metaType().id() == QMetaType::Nullptr ? QVariant() : value;
    };
    if (const auto code = member("code"); code.isValid()) {
        const auto type = code.metaType().id();
        if (type != QMetaType::LongLong && type != QMetaType::QString)
            return decodingError(QStringLiteral("Unsupported code type"));
        response.insert(QStringLiteral("code"), code);
    }
    if (const auto msg = member("msg"); msg.isValid()) {
        if (msg.metaType().id() != QMetaType::QString)
            return decodingError(QStringLiteral("Expected to decode String for msg"));
        response.insert(QStringLiteral("msg"), msg);
    }
    if (const auto time = member("time"); time.isValid()) {
        // The reader delivers integral numbers as qint64, so 1700000000.0 passes here while 1.5, a
        // double, fails the whole envelope.
        if (time.metaType().id() != QMetaType::LongLong)
            return decodingError(QStringLiteral("Expected to decode Int for time"));
        response.insert(QStringLiteral("time"), time);
    }
    if (const auto data = member("data"); data.isValid())
        response.insert(QStringLiteral("data"), data);
    return response;
}

Expected<APIEnvelope<JSONValue>> ResponseDecoder::parseEnvelope(const QByteArray& json) {
    auto response = parseResponse(json);
    if (!response)
        return response.error();
    return envelopeOf(response.value());
}

// For "QQ==" the padding is 2, so the loop checks just "QQ". For "Q=Q=" it is 1, and the "=" at
// index 1 is refused as a character outside the alphabet. Empty text passes and gives an empty
// array, not a failure.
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
    auto response = decodeResponse(body);
    if (!response)
        return response.error();
    return envelopeOf(response.value());
}

// Once the plain attempt has failed, its reason is lost: {"time":"x"} is reported as a Base64
// failure, because "{" is outside the alphabet. A JSONDecodingError from here therefore concerns
// the decrypted text.
Expected<QVariantMap> ResponseDecoder::decodeResponse(const QByteArray& body) const {
    // A plain envelope first; why it failed does not matter, the body may be ciphertext.
    if (auto plain = parseResponse(body))
        return plain;
    // Such bytes would fail the Base64 check as well; testing them first gives them their own
    // error.
    if (!isValidUtf8(body))
        return Error::from(APIError::invalidResponse());
    // One surrounding pair of quotes is a JSON string; nothing else is trimmed or unescaped.
    QByteArray text = body;
    // A lone quote is both the first and the last character, so the size test keeps it from
    // counting as a pair.
    if (text.size() > 1 && text.front() == '"' && text.back() == '"')
        text = text.mid(1, text.size() - 2);
    const auto ciphertext = decodeBase64(text);
    if (!ciphertext)
        return Error::from(APIError::decryptionError(CryptoError::base64DecodingFailed()));
    auto plaintext = CryptoService::decrypt(*ciphertext, config.responseKey, config.iv);
    if (!plaintext)
        return plaintext.error();
    return parseResponse(plaintext.value());
}

} // namespace corvale
