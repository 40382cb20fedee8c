#include "Networking/CryptoError.h"

#include "platform/core/Localization.h"

namespace corvale {

QString CryptoError::localizedDescription() const {
    switch (kind) {
    case Kind::invalidInput:
        return Localization::text("cryptoErrorInvalidInput").arg(message);
    case Kind::keyLengthInvalid:
        return Localization::text("cryptoErrorKeyLength").arg(expected).arg(actual);
    case Kind::ivLengthInvalid:
        return Localization::text("cryptoErrorIVLength").arg(expected).arg(actual);
    case Kind::encryptionFailed:
        return Localization::text("cryptoErrorEncryptionFailed").arg(status);
    case Kind::decryptionFailed:
        return Localization::text("cryptoErrorDecryptionFailed").arg(status);
    case Kind::base64DecodingFailed:
        return Localization::text("cryptoErrorBase64");
    case Kind::jsonSerializationFailed:
        return Localization::text("cryptoErrorJSON");
    }
    return {};
}

} // namespace corvale
