/*
 * Declares the palette as free functions that return a colour by value, so a caller can store and
 * replace its copy freely. The pairs are defined in the source file, while the plain colours are
 * inline here.
 */
#pragma once

#include "platform/ui/DynamicColor.h"

namespace corvale {

// The platform's semantic colours, each with its light and dark variant.
namespace SystemColor {

// Being functions and not global objects, these can be called while other statics are still being
// initialised.
[[nodiscard]] DynamicColor label();
[[nodiscard]] DynamicColor secondaryLabel();
[[nodiscard]] DynamicColor tertiaryLabel();
[[nodiscard]] DynamicColor separator();
[[nodiscard]] DynamicColor systemBackground();
[[nodiscard]] DynamicColor secondarySystemBackground();
[[nodiscard]] DynamicColor tertiarySystemBackground();
[[nodiscard]] DynamicColor systemGroupedBackground();
[[nodiscard]] DynamicColor secondarySystemGroupedBackground();
[[nodiscard]] DynamicColor systemGray();
[[nodiscard]] DynamicColor systemGray2();
[[nodiscard]] DynamicColor systemGray3();
[[nodiscard]] DynamicColor systemGray4();
[[nodiscard]] DynamicColor systemGray5();
[[nodiscard]] DynamicColor systemGray6();
[[nodiscard]] DynamicColor systemBlue();
[[nodiscard]] DynamicColor systemOrange();
[[nodiscard]] DynamicColor systemRed();
[[nodiscard]] DynamicColor systemGreen();
[[nodiscard]] DynamicColor systemYellow();
[[nodiscard]] DynamicColor systemPink();
[[nodiscard]] DynamicColor systemPurple();
[[nodiscard]] DynamicColor systemTeal();
[[nodiscard]] DynamicColor systemIndigo();
// Built from one colour, not a pair; label() and systemBackground() are the ones that swap black
// and white.
[[nodiscard]] inline DynamicColor white() {
    return DynamicColor(QColor(Qt::white));
}
[[nodiscard]] inline DynamicColor black() {
    return DynamicColor(QColor(Qt::black));
}
// Forwards to the class, so the transparent colour can be named like the rest of the palette.
[[nodiscard]] inline DynamicColor clear() {
    return DynamicColor::clear();
}

} // namespace SystemColor
} // namespace corvale
