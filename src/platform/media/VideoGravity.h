#pragma once

#include <QRectF>
#include <QSizeF>

namespace corvale {

// How a picture fills its surface: whole picture with bars (fit), the surface covered and the picture cropped
// (fill), or the picture stretched to the surface (stretch).
enum class VideoGravity { resizeAspect, resizeAspectFill, resize };

// Where a picture of `frame` size is drawn in `bounds` for `gravity`; a fill rectangle may reach outside `bounds`
// (the surface clips). Empty when either size is empty.
[[nodiscard]] QRectF videoRect(const QSizeF& frame, const QRectF& bounds, VideoGravity gravity);

} // namespace corvale
