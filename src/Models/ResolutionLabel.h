#pragma once

#include <QString>

namespace corvale {

// The shared resolution codes 2, 3, 4, 5 and their labels "360p", "540p", "720p", "1080p", as download task ids,
// playback and analytics name them. Pure; any thread.
namespace ResolutionLabel {

// 2 "360p", 4 "720p", 5 "1080p"; every other code, 3 included, "540p".
[[nodiscard]] QString label(int code);
// The other way, ignoring letter case; any other label (480p, 4K, empty) gives 3.
[[nodiscard]] int code(const QString& label);

} // namespace ResolutionLabel
} // namespace corvale
