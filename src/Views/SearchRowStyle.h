#pragma once

#include "platform/ui/DynamicColor.h"

#include <QRectF>

namespace corvale::SearchRowStyle {

// The rounded card both suggestion rows sit on: 4 points from the row's top and bottom, 20 from its sides.
inline QRectF cardFrame(const QRectF& row) {
    return row.adjusted(20, 4, -20, -4);
}
inline constexpr qreal cardRadius = 12;
inline DynamicColor cardColor() {
    return {QColor(Qt::white), DynamicColor::white(0.12)};
}

} // namespace corvale::SearchRowStyle
