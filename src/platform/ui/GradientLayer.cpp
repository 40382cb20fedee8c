#include "platform/ui/GradientLayer.h"

#include <QDataStream>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace corvale {

GradientLayer::GradientLayer(QWidget* parent)
    : View(parent) {
    setUserInteractionEnabled(false);
    static const bool drawable = (markPaintsThroughSelf(&staticMetaObject), true);
    Q_UNUSED(drawable);
}

void GradientLayer::setColors(const QList<DynamicColor>& colors) {
    colors_ = colors;
    update();
}

void GradientLayer::setLocations(const QList<qreal>& locations) {
    locations_ = locations;
    update();
}

void GradientLayer::setStartPoint(const QPointF& point) {
    start_ = point;
    update();
}

void GradientLayer::setEndPoint(const QPointF& point) {
    end_ = point;
    update();
}

bool GradientLayer::clipsItselfToAncestors() const {
    return true;
}

void GradientLayer::paintSelf(QPainter& painter) {
    const std::optional<QPainterPath> clip = ancestorClipPath();
    // A still layer keeps its picture with the rounded corners around it already cut (no clip path per paint); one
    // that moves (a sweeping shimmer band) would cut a new one every frame, so it is clipped as it is drawn.
    const bool bakeClip = clip && translation().isNull();
    painter.save();
    if (clip && (!bakeClip || backgroundColor().resolved().alpha() > 0 || borderWidth() > 0 || !children().isEmpty())) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipPath(*clip, Qt::IntersectClip);
    }
    View::paintSelf(painter);
    if (!bakeClip || colors_.isEmpty() || width() <= 0 || height() <= 0) {
        paintGradient(painter, std::nullopt);
    } else {
        painter.restore();
        painter.save();
        paintGradient(painter, clip);
    }
    painter.restore();
}

void GradientLayer::paintGradient(QPainter& painter, const std::optional<QPainterPath>& clip) {
    if (colors_.isEmpty() || width() <= 0 || height() <= 0) {
        return;
    }
    const QPointF size(width(), height());
    QLinearGradient gradient(QPointF(start_.x() * size.x(), start_.y() * size.y()),
                             QPointF(end_.x() * size.x(), end_.y() * size.y()));
    for (int i = 0; i < colors_.size(); ++i) {
        const qreal at =
            i < locations_.size() ? locations_[i] : (colors_.size() == 1 ? 0.0 : qreal(i) / (colors_.size() - 1));
        gradient.setColorAt(qBound<qreal>(0, at, 1), colors_[i].resolved());
    }
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The layer keeps its last picture with what it was drawn from: a grid repaints the same cards every frame.
    if (kept_.image.isNull() || kept_.size != size || kept_.dpr != dpr || kept_.start != gradient.start() ||
        kept_.end != gradient.finalStop() || kept_.stops != gradient.stops() || kept_.clip != clip) {
        kept_ = {size,
                 dpr,
                 gradient.start(),
                 gradient.finalStop(),
                 gradient.stops(),
                 clip,
                 rendering(gradient, size, dpr, clip)};
    }
    painter.drawImage(QPointF(0, 0), kept_.image);
}

QImage GradientLayer::rendering(const QLinearGradient& gradient, const QPointF& size, qreal dpr,
                                const std::optional<QPainterPath>& clip) {
    // Many layers of one size and colours (a grid's cards) share one rendering per pixel ratio: a gradient is costly
    // to fill per pixel, a picture of it cheap to copy.
    QByteArray key;
    {
        QDataStream out(&key, QIODevice::WriteOnly);
        out << size << dpr << gradient.start() << gradient.finalStop();
        for (const QGradientStop& stop : gradient.stops()) {
            out << stop.first << stop.second.rgba();
        }
        if (clip) {
            out << *clip;
        }
    }
    static QHash<QByteArray, QImage> rendered;
    auto it = rendered.constFind(key);
    if (it == rendered.cend()) {
        // Sizes come and go with layouts: a bounded handful is kept.
        if (rendered.size() >= 32) {
            rendered.clear();
        }
        QImage image((QSizeF(size.x(), size.y()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        QPainter imagePainter(&image);
        if (clip) {
            imagePainter.setRenderHint(QPainter::Antialiasing);
            imagePainter.setClipPath(*clip);
        }
        imagePainter.fillRect(QRectF(0, 0, size.x(), size.y()), gradient);
        imagePainter.end();
        it = rendered.insert(key, image);
    }
    return *it;
}

} // namespace corvale
