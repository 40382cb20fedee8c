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
}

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
    finestShrinkOfLastFrame_ = finestShrink_;
    finestShrink_ = 4;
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
    const int wanted = shrinkFactorFor(frameSize_, target);
    finestShrink_ = std::min(finestShrink_, wanted);
    if (imageStale_ || wanted < imageShrink_) {
        imageShrink_ = std::min(wanted, finestShrinkOfLastFrame_);
        image_ = imageFromVideoFrame(pending_->frame, imageShrink_, std::move(image_));
        imageStale_ = false;
        ++conversions_;
    }
    return image_;
}

} // namespace corvale
