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
    shownRowsOfLastFrame_ = shownRows_;
    shownRows_ = Rows();
    ++frameCount_;
    emit frameChanged();
}

void VideoFrameHub::presentImage(const QImage& image) {
    pending_->frame = QVideoFrame();
    image_ = image;
    pictureSize_ = image.size();
    imageFirstRow_ = 0;
    frameSize_ = image.size();
    imageStale_ = false;
    ++frameCount_;
    emit frameChanged();
}

VideoPicture VideoFrameHub::currentPicture(QSize target, QRect shown) const {
    if (!pending_->frame.isValid()) {
        return {image_, pictureSize_, imageFirstRow_};
    }
    const QSize wanted = sizeFor(frameSize_, target);
    largestAsked_ = largestAsked_.expandedTo(wanted);
    Rows asked{0, 1};
    if (!shown.isEmpty() && !target.isEmpty()) {
        const double height = target.height();
        asked = {std::clamp(shown.top() / height, 0.0, 1.0), std::clamp((shown.bottom() + 1) / height, 0.0, 1.0)};
    }
    shownRows_ = shownRows_.united(asked);
    if (imageStale_) {
        convert(wanted.expandedTo(largestAskedOfLastFrame_), asked.united(shownRowsOfLastFrame_));
    } else if (!image_.isNull() && (wanted.width() > pictureSize_.width() || wanted.height() > pictureSize_.height() ||
                                    !imageRows_.contains(asked))) {
        // A larger surface than any before (one just shown, or grown), or one showing rows the picture left out: it
        // gets a picture as sharp as it draws, with its rows.
        convert(wanted.expandedTo(pictureSize_), asked.united(imageRows_));
    }
    return {image_, pictureSize_, imageFirstRow_};
}

void VideoFrameHub::convert(QSize size, Rows rows) const {
    const QSize picture = sizeFor(frameSize_, size);
    // A row more on either side: a smooth scale of the part then reads at its edges what it would in the whole.
    const int first = std::max(0, static_cast<int>(std::floor(rows.top * picture.height())) - 1);
    const int end = std::min(picture.height(), static_cast<int>(std::ceil(rows.bottom * picture.height())) + 1);
    image_ = imageFromVideoFrame(pending_->frame, picture, std::move(image_), first, std::max(1, end - first));
    imageStale_ = false;
    ++conversions_;
    if (image_.width() == picture.width() && image_.height() == std::max(1, end - first)) {
        pictureSize_ = picture;
        imageFirstRow_ = first;
        imageRows_ = rows;
    } else {
        // Converted by Qt: the whole frame.
        pictureSize_ = image_.size();
        imageFirstRow_ = 0;
        imageRows_ = {0, 1};
    }
}

} // namespace corvale
