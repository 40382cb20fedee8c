#pragma once

#include <QString>

namespace corvale {

// "00:00" for a time that is not finite; negative counts as 0; "%02d:%02d" below an hour, "h:%02d:%02d" from one.
[[nodiscard]] QString formatPlaybackTime(double seconds);
// The user's "backgroundPlaybackEnabled" setting; true when it was never written.
[[nodiscard]] bool isBackgroundPlaybackEnabled();

} // namespace corvale
