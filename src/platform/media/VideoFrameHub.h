#pragma once

#include <QImage>
#include <QObject>

#include <memory>
#include <optional>

class QVideoFrame;
class QVideoSink;

namespace corvale {

// The one video sink of a player, fanned out to every surface that shows it (embedded view, fullscreen, picture in
// picture). A frame is decoded once and converted to an image at most once, on the first paint that asks for it, so
// a second surface costs one paint and no second conversion. GUI thread only.
class VideoFrameHub final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VideoFrameHub)
public:
    explicit VideoFrameHub(QObject* parent = nullptr);
    ~VideoFrameHub() override;

    // The sink a Qt player renders into.
    [[nodiscard]] QVideoSink* videoSink() const { return sink_; }
    // Shows a ready image as the current frame (the fake engine and tests).
    void presentImage(const QImage& image);
    // The current frame as an image; null before the first frame. `target` is the size in device pixels the caller
    // draws it at: a frame is converted to exactly that size (never larger than the frame), or to the largest size
    // any surface asked for lately when several show it, so the largest surface blits it unscaled and smaller ones
    // scale it down. An empty target asks for the full size.
    [[nodiscard]] QImage currentImage(QSize target = {}) const;
    // The frame's size in pixels (before any conversion); empty before the first frame.
    [[nodiscard]] QSize frameSize() const { return frameSize_; }
    [[nodiscard]] quint64 frameCount() const { return frameCount_; }
    [[nodiscard]] quint64 conversionCount() const { return conversions_; }

    // Holds back the sink's frames that start before `seconds` into the stream (a start from a resumed position
    // whose seek is still on its way): they are not shown, and what shows stays. The first frame at or after it
    // ends the hold.
    void holdFramesBefore(double seconds);
    // Ends a hold: the next frame shows whatever its time.
    void releaseHeldFrames();
    [[nodiscard]] bool isHoldingFrames() const { return holdBeforeUs_.has_value(); }

signals:
    void frameChanged();

private:
    void takeFrame(const QVideoFrame& frame);

    QVideoSink* sink_ = nullptr;
    struct Pending;
    std::unique_ptr<Pending> pending_;
    mutable QImage image_;
    mutable bool imageStale_ = false;
    // The largest size any surface asked for since the previous frame, and before it: the next frame is converted
    // once, at that, whatever order the surfaces paint in.
    mutable QSize largestAsked_;
    mutable QSize largestAskedOfLastFrame_;
    mutable quint64 conversions_ = 0;
    QSize frameSize_;
    quint64 frameCount_ = 0;
    std::optional<qint64> holdBeforeUs_;
};

} // namespace corvale
