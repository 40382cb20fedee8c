#include "platform/media/VideoFrameHub.h"

#include <QVideoFrame>
#include <QVideoSink>

namespace corvale {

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

void VideoFrameHub::takeFrame(const QVideoFrame& frame) {
    if (!frame.isValid()) {
        return;
    }
    pending_->frame = frame;
    frameSize_ = frame.size();
    imageStale_ = true;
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

QImage VideoFrameHub::currentImage() const {
    if (imageStale_) {
        imageStale_ = false;
        image_ = pending_->frame.toImage();
        ++conversions_;
    }
    return image_;
}

} // namespace corvale
