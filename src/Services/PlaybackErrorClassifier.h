#pragma once

#include "platform/core/Error.h"
#include "platform/core/URLError.h"

#include <QString>

#include <optional>

namespace corvale {

class NetworkInfoService;

// Short, stable strings for what went wrong in playback: the `error_code` and `network` of the playback analytics
// events, and whether a failed episode request deserves another try. Pure apart from networkType(); any thread
// for the pure functions, the GUI thread for networkType().
namespace PlaybackErrorClassifier {

[[nodiscard]] QString errorCode(const Error& error);
[[nodiscard]] QString urlErrorCode(const URLError& error);
[[nodiscard]] QString errorCodeFromMessage(const QString& message);
[[nodiscard]] bool isRetryable(const Error& error);
// What the viewer is told about a playback failure, in the app's own words: no connection, a stream that could not
// be loaded, or a video that cannot be played. The error's own text (a pipeline's, with its source paths) is for
// the log.
[[nodiscard]] QString userMessage(const Error& error);
// "none", "wifi", "cellular" or "other", from the shared network service (or the one given).
[[nodiscard]] QString networkType();
[[nodiscard]] QString networkType(const NetworkInfoService& network);

// The URL error a transport failure stands for, when it stands for one.
[[nodiscard]] std::optional<URLError> urlError(const Error& error);

} // namespace PlaybackErrorClassifier

// The part of the retry decision that knows transport errors.
[[nodiscard]] bool isRetryableNetworkError(const Error& error);

} // namespace corvale
