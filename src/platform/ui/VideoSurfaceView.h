#pragma once

#include "platform/media/MediaPlayer.h"
#include "platform/media/VideoFrameHub.h"
#include "platform/media/VideoGravity.h"
#include "platform/ui/View.h"

#include <QPointer>

namespace corvale {

class MediaPlayer;
class VideoFrameHub;

// A surface that shows a player's pictures: the player layer of the platform. It reads the player's one frame hub,
// paints the current frame with its gravity over black, and repaints only while it is visible. A new frame repaints
// the surface and what lies over it, never the views beneath it. GUI thread only.
class VideoSurfaceView final : public View {
    Q_OBJECT
public:
    explicit VideoSurfaceView(QWidget* parent = nullptr);

    void setPlayer(MediaPlayer* player);
    [[nodiscard]] MediaPlayer* player() const { return player_; }
    void setVideoGravity(VideoGravity gravity);
    [[nodiscard]] VideoGravity videoGravity() const { return gravity_; }
    // Where the picture is drawn now, in this view's coordinates (empty before the first frame).
    [[nodiscard]] QRectF videoRect() const;
    [[nodiscard]] quint64 paintCount() const { return paints_; }
    // Black bars and the picture: every pixel, opaque, on every paint.
    [[nodiscard]] bool paintsEveryPixel() const override { return true; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void frameChanged();
    void setOpaqueForPaint(bool opaque);
    // Where a picture of `pictureSize` is drawn with the gravity, in whole device pixels at `ratio`.
    [[nodiscard]] QRect drawnPixels(QSize pictureSize, qreal ratio) const;

    QPointer<MediaPlayer> player_;
    QPointer<VideoFrameHub> hub_;
    QMetaObject::Connection connection_;
    // The window whose paint passes the surface watches, and whether a frame waits to be painted in the next one.
    QPointer<QWidget> window_;
    bool frameDue_ = false;
    VideoGravity gravity_ = VideoGravity::resizeAspect;
    quint64 paints_ = 0;
};

} // namespace corvale
