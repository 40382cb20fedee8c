#pragma once

#include "Networking/APIConfiguration.h"
#include "Networking/APIRequest.h"
#include "Networking/Expected.h"
#include "Networking/HTTPMethod.h"

#include <QVariantMap>

namespace corvale {

class TimeStampManager;

// Turns a server call into a request: the parameters as encrypted JSON in `p` (query for GET, JSON body
// otherwise), the identification headers and the signature. Runs on the thread that subscribes to the call.
class EncryptedRequestBuilder final {
public:
    explicit EncryptedRequestBuilder(APIConfiguration config);
    EncryptedRequestBuilder(APIConfiguration config, const TimeStampManager& clock);

    // Fails with APIError.invalidURL, APIError.encryptionError(jsonSerializationFailed) or the CryptoError of
    // the encryption itself.
    [[nodiscard]] Expected<APIRequest> buildRequest(const QString& path, HTTPMethod method,
                                                    const QVariantMap& parameters) const;

    // The JSON text of the parameters as it is encrypted; none when a value is not JSON-compatible.
    [[nodiscard]] static std::optional<QByteArray> parameterJSON(const QVariantMap& parameters);

    APIConfiguration config;

private:
    const TimeStampManager* clock_;
};

} // namespace corvale
