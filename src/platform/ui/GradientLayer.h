#pragma once

#include "platform/ui/View.h"

#include <QGradient>
#include <QImage>
#include <QList>

#include <optional>

class QLinearGradient;

namespace corvale {

// A view that paints a linear gradient (colours at locations, from a start to an end point in unit coordinates of
// its bounds). It never takes touches. GUI thread only.
class GradientLayer final : public View {
    Q_OBJECT
public:
    explicit GradientLayer(QWidget* parent = nullptr);

    void setColors(const QList<DynamicColor>& colors);
    [[nodiscard]] const QList<DynamicColor>& colors() const { return colors_; }
    void setLocations(const QList<qreal>& locations);
    [[nodiscard]] const QList<qreal>& locations() const { return locations_; }
    void setStartPoint(const QPointF& point);
    void setEndPoint(const QPointF& point);
    [[nodiscard]] QPointF startPoint() const { return start_; }
    [[nodiscard]] QPointF endPoint() const { return end_; }

protected:
    void paintSelf(QPainter& painter) override;
    [[nodiscard]] bool clipsItselfToAncestors() const override;

private:
    void paintGradient(QPainter& painter, const std::optional<QPainterPath>& clip);
    [[nodiscard]] static QImage rendering(const QLinearGradient& gradient, const QPointF& size, qreal dpr,
                                          const std::optional<QPainterPath>& clip);
    // The picture last drawn and what it was drawn from.
    struct Kept {
        QPointF size;
        qreal dpr = 0;
        QPointF start;
        QPointF end;
        QGradientStops stops;
        std::optional<QPainterPath> clip;
        QImage image;
    };
    Kept kept_;
    QList<DynamicColor> colors_;
    QList<qreal> locations_;
    QPointF start_{0.5, 0};
    QPointF end_{0.5, 1};
};

} // namespace corvale
