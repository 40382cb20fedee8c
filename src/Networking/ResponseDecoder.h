#pragma once

#include "Networking/APIConfiguration.h"
#include "Networking/APIEnvelope.h"
#include "Networking/Expected.h"
#include "Networking/JSONValue.h"

#include <QByteArray>
#include <QVariantMap>

namespace corvale {

// Turns a reply body into the response dictionary. The body is either a plain JSON envelope or the Base64
// AES-256-CBC ciphertext of one, optionally inside one pair of double quotes. Keeps no state between calls and
// writes nothing to the log (the body and the decrypted text never leave it).
class ResponseDecoder final {
public:
    explicit ResponseDecoder(APIConfiguration config);

    // Fails with APIError.invalidResponse (not UTF-8), APIError.decryptionError(base64DecodingFailed), the
    // CryptoError of the decryption, or a JSONDecodingError.
    [[nodiscard]] Expected<APIEnvelope<JSONValue>> decodeEnvelope(const QByteArray& body) const;
    // "code" (integer or text), "msg", "time" (integer) and "data" (plain values), each only when present.
    [[nodiscard]] Expected<QVariantMap> decodeResponse(const QByteArray& body) const;

    // The envelope of a JSON document's text, or a JSONDecodingError.
    [[nodiscard]] static Expected<APIEnvelope<JSONValue>> parseEnvelope(const QByteArray& json);
    // The response dictionary of a JSON document's text, or a JSONDecodingError.
    [[nodiscard]] static Expected<QVariantMap> parseResponse(const QByteArray& json);
    // Strict standard Base64: the alphabet, padding only at the end, a length that is a multiple of four.
    [[nodiscard]] static std::optional<QByteArray> decodeBase64(const QByteArray& text);

    APIConfiguration config;
};

} // namespace corvale
