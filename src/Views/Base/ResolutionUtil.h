#pragma once

#include <QString>

namespace corvale {

// Resolution labels ↔ the shared codes 2, 3, 4, 5 (360p, 540p, 720p, 1080p).
namespace ResolutionUtil {

// Any other label (480p, 4K, empty) maps to 3; letter case does not matter.
[[nodiscard]] int resolutionCode(const QString& label);
// The players' resolution button: "resolutionButtonText" for the user's default code, else the label (540p for
// anything outside 2 to 5).
[[nodiscard]] QString buttonTitle(int code, int defaultResolution);
// As above, with the user's default from ConfigService.
[[nodiscard]] QString buttonTitle(int code);

} // namespace ResolutionUtil
} // namespace corvale
