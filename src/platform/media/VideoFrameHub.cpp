#include "platform/media/VideoFrameHub.h"

#include "platform/media/VideoFrameConverter.h"

#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
#include <cmath>
#include <utility>

namespace corvale {

namespace {
constexpr double kHeldFrameSlackSeconds = 0.1;

// The size a frame of `frameSize` is converted to for a surface drawing it at `target`: the target, no larger than
// the frame on either side; the frame's own size for an empty target.
QSize sizeFor(QSize frameSize, QSize target) {
    return target.isEmpty() ? frameSize : target.boundedTo(frameSize);
}
} // namespace

struct VideoFrameHub::Pending {
    QVideoFrame frame;
};

VideoFrameHub::VideoFrameHub(QObject* parent)
    : QObject(parent)
    , sink_(new QVideoSink(this))
    , pending_(std::make_unique<Pending>()) {
    connect(sink_, &QVideoSink::videoFrameChanged, this, &VideoFrameHub::takeFrame);
}

VideoFrameHub::~VideoFrameHub() = default;

void VideoFrameHub::holdFramesBefore(double seconds) {
    // A decoded frame can start a little before the position asked for.
    holdBeforeUs_ = static_cast<qint64>(std::llround((seconds - kHeldFrameSlackSeconds) * 1e6));
}

void VideoFrameHub::releaseHeldFrames() {
    holdBeforeUs_.reset();
}

void VideoFrameHub::takeFrame(const QVideoFrame& frame) {
    if (!frame.isValid()) {
        return;
    }
    if (holdBeforeUs_) {
        // A frame without a time (-1) cannot show that it belongs to the resumed position: it is held too.
        if (frame.startTime() < *holdBeforeUs_) {
            return;
        }
        holdBeforeUs_.reset();
    }
    pending_->frame = frame;
    frameSize_ = frame.size();
    imageStale_ = true;
    largestAskedOfLastFrame_ = largestAsked_;
    largestAsked_ = QSize();
    ++frameCount_;
    emit frameChanged();
}

void VideoFrameHub::presentImage(const QImage& image) {
    pending_->frame = QVideoFrame();
    image_ = image;
    frameSize_ = image.size();
    imageStale_ = false;
    ++frameCount_;
    emit frameChanged();
}

QImage VideoFrameHub::currentImage(QSize target) const {
    if (!pending_->frame.isValid()) {
        return image_;
    }
    const QSize wanted = sizeFor(frameSize_, target);
    largestAsked_ = largestAsked_.expandedTo(wanted);
    if (imageStale_) {
        image_ = imageFromVideoFrame(pending_->frame, wanted.expandedTo(largestAskedOfLastFrame_), std::move(image_));
        imageStale_ = false;
        ++conversions_;
    } else if (!image_.isNull() && (wanted.width() > image_.width() || wanted.height() > image_.height())) {
        // A larger surface than any before (one just shown, or grown): it gets a picture as sharp as it draws.
        image_ = imageFromVideoFrame(pending_->frame, wanted.expandedTo(image_.size()), std::move(image_));
        ++conversions_;
    }
    return image_;
}

} // namespace corvale
