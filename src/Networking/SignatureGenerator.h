#pragma once

#include "Networking/APIConfiguration.h"

#include <QMap>
#include <QString>

#include <optional>

namespace corvale {

class TimeStampManager;

// The identification headers and the HMAC-SHA256 signature (X-Sign) of every request. Stateless; runs on the
// subscribing thread and reads the app's services afresh through APIEnvironment.
namespace SignatureGenerator {

// The header set for a request to `path`; `body` is the value of `p` and is signed only for GET.
[[nodiscard]] QMap<QString, QString> buildHeaders(const APIConfiguration& config, const QString& path,
                                                  const QString& method, const std::optional<QString>& body,
                                                  const TimeStampManager& clock);
// Base64 of HMAC-SHA256(key, text): 44 characters.
[[nodiscard]] QString signature(const QString& signingKey, const QString& signedText);
// The text that X-Sign covers: path, then the body for GET only, then timestamp and request id, joined by "-".
[[nodiscard]] QString signedText(const QString& path, const QString& method, const std::optional<QString>& body,
                                 const QString& timestamp, const QString& requestId);

} // namespace SignatureGenerator
} // namespace corvale
