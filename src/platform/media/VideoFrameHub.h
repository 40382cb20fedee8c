#pragma once

#include <QImage>
#include <QObject>
#include <QRect>

#include <algorithm>
#include <memory>
#include <optional>

class QVideoFrame;
class QVideoSink;

namespace corvale {

// A picture as a surface gets it: `image` holds the rows from `firstRow` on of a picture of `size` (the whole
// picture unless every surface showing it crops it).
struct VideoPicture {
    QImage image;
    QSize size;
    int firstRow = 0;
};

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
    [[nodiscard]] QImage currentImage(QSize target = {}) const { return currentPicture(target).image; }
    // The same for a surface that shows only `shown` of the picture it draws at `target` (a picture filling a
    // surface of another shape is cropped): only the rows some surface showed lately are converted, a row more on
    // either side for a smooth scale's edge; the columns always whole. An empty `shown` is the whole picture.
    [[nodiscard]] VideoPicture currentPicture(QSize target, QRect shown = {}) const;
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
    // The same for the rows shown, as parts of the picture's height (top, bottom); what the image holds.
    struct Rows {
        double top = 1;
        double bottom = 0;
        [[nodiscard]] bool isEmpty() const { return bottom <= top; }
        [[nodiscard]] bool contains(const Rows& other) const {
            return other.isEmpty() || (top <= other.top && other.bottom <= bottom);
        }
        [[nodiscard]] Rows united(const Rows& other) const {
            return isEmpty()         ? other
                   : other.isEmpty() ? *this
                                     : Rows{std::min(top, other.top), std::max(bottom, other.bottom)};
        }
    };
    void convert(QSize size, Rows rows) const;
    mutable Rows shownRows_;
    mutable Rows shownRowsOfLastFrame_;
    mutable Rows imageRows_;
    mutable QSize pictureSize_;
    mutable int imageFirstRow_ = 0;
    mutable quint64 conversions_ = 0;
    QSize frameSize_;
    quint64 frameCount_ = 0;
    std::optional<qint64> holdBeforeUs_;
};

} // namespace corvale
