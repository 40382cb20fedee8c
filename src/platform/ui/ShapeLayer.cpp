/*
 * Paints one stored path in a widget that lets mouse events through. The setters store a value and
 * ask for a repaint; paintEvent resolves both colours afresh each time, so no derived drawing
 * state is kept between paints.
 */
#include "platform/ui/ShapeLayer.h"

#include <QPainter>

namespace corvale {

ShapeLayer::ShapeLayer(QWidget* parent)
    : View(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeLayer::setPath(const QPainterPath& path) {
    path_ = path;
    update();
}

void ShapeLayer::setStrokeColor(const DynamicColor& color) {
    stroke_ = color;
    update();
}

void ShapeLayer::setFillColor(const DynamicColor& color) {
    fill_ = color;
    update();
}

void ShapeLayer::setLineWidth(qreal width) {
    lineWidth_ = width;
    update();
}

void ShapeLayer::setLineDashPattern(const QList<qreal>& pattern) {
    dash_ = pattern;
    update();
}

void ShapeLayer::paintEvent(QPaintEvent* event) {
    View::paintEvent(event);
    if (path_.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill_.resolved().alpha() > 0 ? QBrush(fill_.resolved()) : Qt::NoBrush);
    // A width of 0 must end up at NoPen, because Qt draws a zero-width pen as a one-pixel line.
    // The test also keeps the dash division below valid.
    if (stroke_.isValid() && stroke_.resolved().alpha() > 0 && lineWidth_ > 0) {
        QPen pen(stroke_.resolved(), lineWidth_);
        if (!dash_.isEmpty()) {
            // Qt measures dashes in pen widths; the pattern is in points.
            QList<qreal> pattern;
            for (qreal length : dash_) {
                // At a line width of 2, lengths of 6 and 4 become 3 and 2.
                pattern.append(length / lineWidth_);
            }
            pen.setDashPattern(pattern);
        }
        painter.setPen(pen);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.drawPath(path_);
}

} // namespace corvale
