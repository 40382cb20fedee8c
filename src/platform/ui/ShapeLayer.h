#pragma once

#include "platform/ui/View.h"

#include <QList>
#include <QPainterPath>

namespace corvale {

// A drawn path over its bounds: optional fill, stroke with a width and a dash pattern (lengths in points, on and
// off). It never takes input. Owners set the path again when their size changes. GUI thread only.
class ShapeLayer final : public View {
    Q_OBJECT
public:
    explicit ShapeLayer(QWidget* parent = nullptr);

    void setPath(const QPainterPath& path);
    [[nodiscard]] const QPainterPath& path() const { return path_; }
    void setStrokeColor(const DynamicColor& color);
    [[nodiscard]] const DynamicColor& strokeColor() const { return stroke_; }
    void setFillColor(const DynamicColor& color);
    [[nodiscard]] const DynamicColor& fillColor() const { return fill_; }
    void setLineWidth(qreal width);
    [[nodiscard]] qreal lineWidth() const { return lineWidth_; }
    void setLineDashPattern(const QList<qreal>& pattern);
    [[nodiscard]] const QList<qreal>& lineDashPattern() const { return dash_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPainterPath path_;
    DynamicColor stroke_;
    DynamicColor fill_ = DynamicColor::clear();
    qreal lineWidth_ = 1;
    QList<qreal> dash_;
};

} // namespace corvale
