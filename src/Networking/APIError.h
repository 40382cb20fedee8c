#pragma once

#include "Networking/CryptoError.h"
#include "platform/core/Error.h"

#include <QString>

#include <optional>

namespace corvale {

// The error model of every server call. Its description is a fixed text; screens show it as it stands or take
// the server's message out of a serverError.
struct APIError {
    enum class Kind {
        encryptionError,
        decryptionError,
        networkError,
        serverError,
        invalidURL,
        noData,
        decodingError,
        invalidResponse,
    };

    Kind kind = Kind::invalidResponse;
    std::optional<CryptoError> cryptoError; // encryptionError, decryptionError
    Error underlying;                       // networkError: the transport's error
    qint64 code = 0;                        // serverError
    std::optional<QString> message;         // serverError

    static APIError encryptionError(CryptoError e) { return {Kind::encryptionError, std::move(e)}; }
    static APIError decryptionError(CryptoError e) { return {Kind::decryptionError, std::move(e)}; }
    static APIError networkError(Error e) { return {Kind::networkError, std::nullopt, std::move(e)}; }
    static APIError serverError(qint64 code, std::optional<QString> message) {
        return {Kind::serverError, std::nullopt, {}, code, std::move(message)};
    }
    static APIError invalidURL() { return {Kind::invalidURL}; }
    static APIError noData() { return {Kind::noData}; }
    static APIError decodingError() { return {Kind::decodingError}; }
    static APIError invalidResponse() { return {Kind::invalidResponse}; }

    [[nodiscard]] QString localizedDescription() const;
};

} // namespace corvale
