#include "Networking/APIError.h"

#include "platform/core/Localization.h"

namespace corvale {

QString APIError::localizedDescription() const {
    switch (kind) {
    case Kind::encryptionError:
        return Localization::text("apiErrorEncryption")
            .arg(cryptoError ? cryptoError->localizedDescription() : QString());
    case Kind::decryptionError:
        return Localization::text("apiErrorDecryption")
            .arg(cryptoError ? cryptoError->localizedDescription() : QString());
    case Kind::networkError:
        return Localization::text("apiErrorNetwork").arg(underlying.localizedDescription());
    case Kind::serverError:
        if (message)
            return Localization::text("apiErrorServerMessage").arg(QString::number(code), *message);
        return Localization::text("apiErrorServer").arg(code);
    case Kind::invalidURL:
        return Localization::text("apiErrorInvalidURL");
    case Kind::noData:
        return Localization::text("apiErrorNoData");
    case Kind::decodingError:
        return Localization::text("apiErrorDecoding");
    case Kind::invalidResponse:
        return Localization::text("apiErrorInvalidResponse");
    }
    return {};
}

} // namespace corvale
