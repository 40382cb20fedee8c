#pragma once

#include <QString>

namespace corvale {

// A failure of the AES layer. Its description is a fixed text shown as it stands.
struct CryptoError {
    enum class Kind {
        invalidInput,
        keyLengthInvalid,
        ivLengthInvalid,
        encryptionFailed,
        decryptionFailed,
        base64DecodingFailed,
        jsonSerializationFailed,
    };

    Kind kind = Kind::invalidInput;
    QString message;  // invalidInput
    int expected = 0; // keyLengthInvalid, ivLengthInvalid (bytes)
    int actual = 0;   // keyLengthInvalid, ivLengthInvalid (bytes)
    int status = 0;   // encryptionFailed, decryptionFailed

    static CryptoError invalidInput(QString message) { return {Kind::invalidInput, std::move(message)}; }
    static CryptoError keyLengthInvalid(int expected, int actual) {
        return {Kind::keyLengthInvalid, {}, expected, actual};
    }
    static CryptoError ivLengthInvalid(int expected, int actual) {
        return {Kind::ivLengthInvalid, {}, expected, actual};
    }
    static CryptoError encryptionFailed(int status) { return {Kind::encryptionFailed, {}, 0, 0, status}; }
    static CryptoError decryptionFailed(int status) { return {Kind::decryptionFailed, {}, 0, 0, status}; }
    static CryptoError base64DecodingFailed() { return {Kind::base64DecodingFailed}; }
    static CryptoError jsonSerializationFailed() { return {Kind::jsonSerializationFailed}; }

    [[nodiscard]] QString localizedDescription() const;
    [[nodiscard]] bool operator==(const CryptoError&) const = default;
};

} // namespace corvale
