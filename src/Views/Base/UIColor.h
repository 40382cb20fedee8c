#pragma once

#include "platform/ui/DynamicColor.h"

namespace corvale {

// The app's own colours: the purple accent and its tint, the three tag colours, and four surfaces that follow the
// light and dark appearance. Each is made once and shared.
namespace UIColor {

[[nodiscard]] const DynamicColor& appPrimary();
[[nodiscard]] const DynamicColor& appPrimaryTint();
[[nodiscard]] const DynamicColor& appIndigo();
[[nodiscard]] const DynamicColor& appBlue();
[[nodiscard]] const DynamicColor& appCyan();
[[nodiscard]] const DynamicColor& appBackground();
[[nodiscard]] const DynamicColor& appCardBackground();
[[nodiscard]] const DynamicColor& appFill();
[[nodiscard]] const DynamicColor& appBorder();

} // namespace UIColor
} // namespace corvale
