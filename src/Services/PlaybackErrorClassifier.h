#pragma once

#include <QString>

namespace corvale {

class Error;
class NetworkInfoService;

// Foundation's URL error codes, the vocabulary transport failures are classified in ("NSURLErrorDomain").
namespace URLErrorCode {
constexpr int cancelled = -999;
constexpr int badURL = -1000;
constexpr int timedOut = -1001;
constexpr int cannotFindHost = -1003;
constexpr int cannotConnectToHost = -1004;
constexpr int networkConnectionLost = -1005;
constexpr int dnsLookupFailed = -1006;
constexpr int resourceUnavailable = -1008;
constexpr int notConnectedToInternet = -1009;
constexpr int badServerResponse = -1011;
constexpr int internationalRoamingOff = -1018;
constexpr int dataNotAllowed = -1020;
constexpr int dataLengthExceedsMaximum = -1103;
constexpr int cannotCreateFile = -3000;
} // namespace URLErrorCode

// Turns what went wrong in playback into the short, stable strings of the playback analytics ("error_code",
// "network") and decides whether a failed episode request is worth one more try. Pure but for networkType, which
// reads the network service; main thread for that one.
namespace PlaybackErrorClassifier {

// The error's code: "unknown" for a null error, "api_..." for server-client errors, "timeout", "network_offline",
// ... for transport errors, else "player_<domain>_<code>".
[[nodiscard]] QString errorCode(const Error& error);
// A URL error code (URLErrorCode) as its code string.
[[nodiscard]] QString urlErrorCode(int code);
// The code a failure message suggests; "unknown" for an empty or unrecognised one.
[[nodiscard]] QString errorCodeFromMessage(const QString& message);
[[nodiscard]] bool isRetryable(const Error& error);
// "none", "wifi", "cellular" or "other".
[[nodiscard]] QString networkType();
[[nodiscard]] QString networkType(const NetworkInfoService& network);

} // namespace PlaybackErrorClassifier

// The part of the retry test that knows transport errors.
[[nodiscard]] bool isRetryableNetworkError(const Error& error);

} // namespace corvale
