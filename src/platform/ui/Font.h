#pragma once

#include <QFont>

namespace corvale {

// The system font (Noto Sans, with Noto CJK for Chinese and Japanese titles) in logical pixels, one pixel a point.
namespace Font {

enum class Weight { regular, medium, semibold, bold };

[[nodiscard]] QFont system(qreal pointSize, Weight weight = Weight::regular);
[[nodiscard]] inline QFont bold(qreal pointSize) {
    return system(pointSize, Weight::bold);
}

} // namespace Font
} // namespace corvale
