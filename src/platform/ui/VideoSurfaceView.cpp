#include "platform/ui/VideoSurfaceView.h"

#include "platform/media/MediaPlayer.h"
#include "platform/media/VideoFrameHub.h"

#include <QPainter>

#include <algorithm>

namespace corvale {

VideoSurfaceView::VideoSurfaceView(QWidget* parent)
    : View(parent) {
    setBackgroundColor(DynamicColor(QColor(Qt::black)));
    // The surface only shows pictures; touches belong to the controls and the view around it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Not marked opaque although it paints every pixel: Qt would then take the view it covers for hidden (an empty
    // visible region), and a player filled by its picture would drop out of what is on screen and of the Tab
    // order. Only for the paint pass that shows a new frame is it opaque (see eventFilter).
}

void VideoSurfaceView::setPlayer(MediaPlayer* player) {
    if (player == player_) {
        return;
    }
    disconnect(connection_);
    player_ = player;
    hub_ = player ? player->videoOutput() : nullptr;
    if (hub_) {
        connection_ = connect(hub_, &VideoFrameHub::frameChanged, this, &VideoSurfaceView::frameChanged);
    }
    update();
}

void VideoSurfaceView::setVideoGravity(VideoGravity gravity) {
    if (gravity == gravity_) {
        return;
    }
    gravity_ = gravity;
    update();
}

QRectF VideoSurfaceView::videoRect() const {
    if (!hub_) {
        return {};
    }
    return corvale::videoRect(QSizeF(hub_->frameSize()), QRectF(rect()), gravity_);
}

void VideoSurfaceView::frameChanged() {
    // A hidden surface (behind the fullscreen player, a closed PiP window) costs nothing.
    if (isVisible() && !visibleRegion().isEmpty()) {
        if (QWidget* window = this->window(); window != window_) {
            if (window_) {
                window_->removeEventFilter(this);
            }
            window_ = window;
            window->installEventFilter(this);
        }
        frameDue_ = true;
        update();
    }
}

bool VideoSurfaceView::eventFilter(QObject* watched, QEvent* event) {
    // The window paints what changed when it takes this event. For a frame, the surface is opaque through that pass:
    // Qt then paints neither the views beneath it nor the window's background there (they would be painted over
    // on every frame), only the surface and what overlaps it from above (controls, subtitles). Outside the pass
    // it is not opaque, so the view it fills still counts as shown.
    if (frameDue_ && watched == window_ && event->type() == QEvent::UpdateRequest) {
        setOpaqueForPaint(true);
        // Should the pass leave the surface out (its window not mapped), the flag goes with the next turn.
        QMetaObject::invokeMethod(
            this, [this] { setOpaqueForPaint(false); }, Qt::QueuedConnection);
    }
    return false;
}

void VideoSurfaceView::setOpaqueForPaint(bool opaque) {
    if (testAttribute(Qt::WA_OpaquePaintEvent) != opaque) {
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    }
}

void VideoSurfaceView::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event)
    // What Qt left out beneath was decided before this paint; the surface stops counting as opaque now.
    frameDue_ = false;
    setOpaqueForPaint(false);
    QPainter painter(this);
    // The pixel ratio of what is painted on (a window's, or an image's when the view is rendered into one).
    const qreal ratio = painter.device()->devicePixelRatioF();
    // The picture is asked for at the size it is drawn at, so a small surface never pays for a full-size one, and
    // for the part of it inside the surface: a picture filling a surface of another shape is cropped, and rows
    // never shown are not converted.
    VideoPicture picture;
    if (hub_) {
        const QRect target = drawnPixels(hub_->frameSize(), ratio);
        const QRect bounds(QPoint(0, 0), (QSizeF(size()) * ratio).toSize());
        picture = hub_->currentPicture(target.size(), target.intersected(bounds).translated(-target.topLeft()));
    }
    const QImage& image = picture.image;
    if (image.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    ++paints_;
    // The picture covers whole device pixels, so a picture converted to that size is a plain copy on screen; only
    // the bars beside it are filled.
    const QRect pixels = drawnPixels(picture.size, ratio);
    const QRectF drawn(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio);
    // Where the rows the image holds lie in the whole picture drawn.
    const qreal rowHeight = drawn.height() / picture.size.height();
    const QRectF part(drawn.left(), drawn.top() + picture.firstRow * rowHeight, drawn.width(),
                      image.height() * rowHeight);
    if (image.hasAlphaChannel()) {
        painter.fillRect(rect(), Qt::black);
    } else {
        // The bars' edges meet the picture's on device pixels, whatever the pixel ratio.
        const QRectF bounds(rect());
        const QRectF middle(bounds.left(), drawn.top(), bounds.width(), drawn.height());
        for (const QRectF& bar : {QRectF(bounds.topLeft(), QPointF(bounds.right(), drawn.top())),
                                  QRectF(QPointF(bounds.left(), drawn.bottom()), bounds.bottomRight()),
                                  QRectF(middle.topLeft(), QPointF(drawn.left(), middle.bottom())),
                                  QRectF(QPointF(drawn.right(), middle.top()), middle.bottomRight())}) {
            if (const QRectF visible = bar.intersected(bounds); !visible.isEmpty()) {
                painter.fillRect(visible, Qt::black);
            }
        }
    }
    if (picture.size == pixels.size() && qFuzzyCompare(ratio, 1.0) && !image.hasAlphaChannel()) {
        // A plain copy of the rows; an opaque picture replaces what it covers.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(pixels.topLeft() + QPoint(0, picture.firstRow), image);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Qt's raster engine hands a scaled draw of 96 rows or more to its thread pool and waits for it; for a picture
    // this small (a PiP window beside the player, on every frame) the hand-off and the wake-ups cost more than the
    // draw. Drawn in bands of fewer rows, each clipped from the one same draw, the pixels are the same.
    constexpr int bandRows = 64;
    for (int top = pixels.top(); top <= pixels.bottom(); top += bandRows) {
        const int rows = std::min(bandRows, pixels.bottom() + 1 - top);
        painter.setClipRect(QRectF(drawn.left(), top / ratio, drawn.width(), rows / ratio));
        painter.drawImage(part, image);
    }
}

QRect VideoSurfaceView::drawnPixels(QSize pictureSize, qreal ratio) const {
    const QRectF drawn = corvale::videoRect(QSizeF(pictureSize), QRectF(rect()), gravity_);
    return View::pixelAligned(QRectF(drawn.topLeft() * ratio, drawn.size() * ratio));
}

} // namespace corvale
