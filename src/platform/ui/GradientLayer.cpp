#include "platform/ui/GradientLayer.h"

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
    if (colors_.isEmpty()) {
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
    painter.fillRect(rect(), gradient);
}

} // namespace corvale
