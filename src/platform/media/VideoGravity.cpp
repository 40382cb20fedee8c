/*
 * Computes where a picture is drawn: an empty size gives an empty rectangle, a stretch gives the
 * bounds, and the other modes scale the frame and centre it.
 */
#include "platform/media/VideoGravity.h"

namespace corvale {

QRectF videoRect(const QSizeF& frame, const QRectF& bounds, VideoGravity gravity) {
    if (frame.isEmpty() || bounds.isEmpty()) {
        return {};
    }
    if (gravity == VideoGravity::resize) {
        return bounds;
    }
    // A 1920x1080 frame in 400x400 bounds becomes 400x225 for a fit, starting 87.5 below the top,
    // and about 711x400 for a fill.
    const QSizeF size = frame.scaled(
        bounds.size(), gravity == VideoGravity::resizeAspect ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    return {bounds.center().x() - size.width() / 2, bounds.center().y() - size.height() / 2, size.width(),
            size.height()};
}

} // namespace corvale
