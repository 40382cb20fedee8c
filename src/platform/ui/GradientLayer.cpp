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

void GradientLayer::paintEvent(QPaintEvent* event) {
    View::paintEvent(event);
    if (colors_.isEmpty() || width() <= 0 || height() <= 0) {
        return;
    }
    QPainter painter(this);
    applyAncestorClip(painter);
    const QPointF size(width(), height());
    QLinearGradient gradient(QPointF(start_.x() * size.x(), start_.y() * size.y()),
                             QPointF(end_.x() * size.x(), end_.y() * size.y()));
    for (int i = 0; i < colors_.size(); ++i) {
        const qreal at =
            i < locations_.size() ? locations_[i] : (colors_.size() == 1 ? 0.0 : qreal(i) / (colors_.size() - 1));
        gradient.setColorAt(qBound<qreal>(0, at, 1), colors_[i].resolved());
    }
    // Many layers of one size and colours (a grid's cards) share one rendering per pixel ratio: a gradient is costly
    // to fill per pixel, a picture of it cheap to copy.
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QByteArray key;
    {
        QDataStream out(&key, QIODevice::WriteOnly);
        out << size << dpr << gradient.start() << gradient.finalStop();
        for (const QGradientStop& stop : gradient.stops()) {
            out << stop.first << stop.second.rgba();
        }
    }
    static QHash<QByteArray, QImage> rendered;
    auto it = rendered.constFind(key);
    if (it == rendered.cend()) {
        // Sizes come and go with layouts: a bounded handful is kept.
        if (rendered.size() >= 32) {
            rendered.clear();
        }
        QImage image((QSizeF(width(), height()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        QPainter imagePainter(&image);
        imagePainter.fillRect(QRectF(0, 0, width(), height()), gradient);
        imagePainter.end();
        it = rendered.insert(key, image);
    }
    painter.drawImage(QPointF(0, 0), *it);
}

} // namespace corvale
