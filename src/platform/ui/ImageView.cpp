#include "platform/ui/ImageView.h"

#include "platform/ui/SystemColor.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace corvale {

ImageView::ImageView(QWidget* parent)
    : View(parent)
    , tint_(SystemColor::systemBlue()) {
    static const bool drawable = (markPaintsThroughSelf(&staticMetaObject), true);
    Q_UNUSED(drawable);
}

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

bool ImageView::clipsItselfToAncestors() const {
    return true;
}

void ImageView::paintUnclipped(QPainter& painter) {
    painter.save();
    View::paintSelf(painter);
    painter.restore();
    if (image_.isNull() || width() <= 0 || height() <= 0) {
        return;
    }
    painter.save();
    paintImage(painter);
    painter.restore();
}

void ImageView::paintSelf(QPainter& painter) {
    std::optional<QPainterPath> clip = ancestorClipPath();
    if (!clip && !(cornerRadius() > 0 && clipsToBounds())) {
        paintUnclipped(painter);
        return;
    }
    // A rounded picture is drawn once into a kept picture with its corners already cut, and copied from then on: a
    // grid repaints the same covers every frame, and a clip path per paint (and a scaled picture through it) cost
    // more than the rest of a card. What is drawn here depends on the picture, its placement, the colours, the
    // clip and the shadows of the views inside; a change to any of them draws it afresh.
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    Rendering key;
    key.size = size();
    key.dpr = dpr;
    key.image = image_;
    key.mode = mode_;
    key.tint = tint_.resolved().rgba();
    key.rotation = rotation_;
    key.background = backgroundColor().resolved().rgba();
    key.border = borderColor().resolved().rgba();
    key.borderWidth = borderWidth();
    key.cornerRadius = cornerRadius();
    key.corners = int(maskedCorners());
    key.clip = std::move(clip);
    for (const QObject* object : children()) {
        const auto* child = qobject_cast<const View*>(object);
        if (child && !child->isHidden() && child->shadow().opacity > 0 && child->alpha() > 0) {
            key.shadows.append({child->geometry(), child->shadow().offset, child->shadow().color.rgba(),
                                child->shadow().opacity, child->shadow().radius, child->alpha()});
        }
    }
    if (!rendered_ || !rendered_->sameAs(key)) {
        QImage image((QSizeF(size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        {
            QPainter imagePainter(&image);
            imagePainter.setRenderHints(painter.renderHints());
            if (key.clip) {
                imagePainter.setRenderHint(QPainter::Antialiasing);
                imagePainter.setClipPath(*key.clip, Qt::IntersectClip);
            }
            paintUnclipped(imagePainter);
        }
        key.picture = image;
        rendered_ = std::make_unique<Rendering>(std::move(key));
    }
    painter.drawImage(QPointF(0, 0), rendered_->picture);
}

bool ImageView::Rendering::sameAs(const Rendering& other) const {
    return size == other.size && dpr == other.dpr && image == other.image && mode == other.mode && tint == other.tint &&
           rotation == other.rotation && background == other.background && border == other.border &&
           borderWidth == other.borderWidth && cornerRadius == other.cornerRadius && corners == other.corners &&
           clip == other.clip && shadows == other.shadows;
}

void ImageView::paintImage(QPainter& painter) const {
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
