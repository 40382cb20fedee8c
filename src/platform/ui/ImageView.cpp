#include "platform/ui/ImageView.h"

#include "platform/ui/SystemColor.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace corvale {

ImageView::ImageView(QWidget* parent)
    : View(parent)
    , tint_(SystemColor::systemBlue()) {}

ImageView::~ImageView() {
    cancelImageLoad();
}

void ImageView::setImage(const Image& image) {
    cancelImageLoad();
    image_ = image;
    update();
}

void ImageView::setContentMode(ContentMode mode) {
    mode_ = mode;
    update();
}

void ImageView::setTintColor(const DynamicColor& color) {
    tint_ = color;
    update();
}

void ImageView::cancelImageLoad() {
    if (token_ != 0 && ImageLoader::hasShared()) {
        ImageLoader::shared().cancel(token_);
    }
    token_ = 0;
}

void ImageView::setImageURL(const QUrl& url, const Image& placeholder, ImageLoader::Options options,
                            LoadCompletion completion) {
    cancelImageLoad();
    url_ = url;
    image_ = placeholder;
    update();
    if (options.scaleDownLargeImages && !options.targetPixelSize.isValid()) {
        options.targetPixelSize = (QSizeF(size()) * devicePixelRatioF()).toSize();
    }
    QPointer<ImageView> self(this);
    auto done = [self, completion = std::move(completion)](const QImage& picture, const Error& error) {
        if (!self) {
            return;
        }
        self->token_ = 0;
        if (!picture.isNull()) {
            self->image_ = Image(picture);
            self->update();
        }
        if (completion) {
            completion(picture, error);
        }
    };
    token_ = ImageLoader::shared().load(url, options, this, std::move(done));
    if (token_ != 0 && !self) {
        token_ = 0;
    }
}

QSize ImageView::sizeHint() const {
    return image_.size().toSize();
}

void ImageView::paintEvent(QPaintEvent* event) {
    View::paintEvent(event);
    if (image_.isNull() || width() <= 0 || height() <= 0) {
        return;
    }
    QPainter painter(this);
    applyAncestorClip(painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    if (cornerRadius() > 0 && clipsToBounds()) {
        painter.setClipPath(shapePath(bounds), Qt::IntersectClip);
    }
    QSizeF natural = image_.size();
    if (natural.isEmpty()) {
        natural = bounds.size();
    }
    QRectF target = bounds;
    switch (mode_) {
    case ContentMode::scaleToFill:
        break;
    case ContentMode::aspectFit:
    case ContentMode::aspectFill: {
        const qreal sx = bounds.width() / natural.width();
        const qreal sy = bounds.height() / natural.height();
        const qreal s = mode_ == ContentMode::aspectFit ? qMin(sx, sy) : qMax(sx, sy);
        const QSizeF scaled = natural * s;
        target = QRectF(bounds.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled);
        if (mode_ == ContentMode::aspectFill && !clipsToBounds()) {
            painter.setClipRect(bounds, Qt::IntersectClip);
        }
        break;
    }
    case ContentMode::center:
        target = QRectF(bounds.center() - QPointF(natural.width() / 2, natural.height() / 2), natural);
        break;
    }
    if (!qFuzzyIsNull(rotation_)) {
        painter.translate(bounds.center());
        painter.rotate(qRadiansToDegrees(rotation_));
        painter.translate(-bounds.center());
    }
    image_.draw(painter, target, tint_.resolved());
}

void ImageView::setRotation(qreal radians) {
    rotation_ = radians;
    update();
}

} // namespace corvale
