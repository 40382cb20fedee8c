#include "platform/ui/VideoSurfaceView.h"

#include "platform/media/MediaPlayer.h"
#include "platform/media/VideoFrameHub.h"

#include <QPainter>

namespace corvale {

VideoSurfaceView::VideoSurfaceView(QWidget* parent)
    : View(parent) {
    setBackgroundColor(DynamicColor(QColor(Qt::black)));
    // The surface only shows pictures; touches belong to the controls and the view around it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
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
        update();
    }
}

void VideoSurfaceView::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!hub_) {
        return;
    }
    // The picture is asked for at the size it is drawn at, so a small surface never pays for a full-size one.
    const QRectF target = videoRect();
    const qreal ratio = devicePixelRatioF();
    const QImage image =
        hub_->currentImage(QSize(static_cast<int>(target.width() * ratio), static_cast<int>(target.height() * ratio)));
    if (image.isNull()) {
        return;
    }
    ++paints_;
    painter.setClipRect(rect());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(corvale::videoRect(QSizeF(image.size()), QRectF(rect()), gravity_), image);
}

} // namespace corvale
