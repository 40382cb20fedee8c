#pragma once

#include "platform/ui/GestureRecognizer.h"

#include <deque>

namespace corvale {

// A drag: begins once the press moved more than 10 points, reports changed on each move and ended on release,
// with the translation since the press and the velocity (points per second) of the last 100 ms.
class PanGestureRecognizer final : public GestureRecognizer {
    Q_OBJECT
public:
    explicit PanGestureRecognizer(QWidget* view, Action action = {});

    [[nodiscard]] QPointF translation() const;
    // Moves the origin so the translation reads `translation` now (the platform's setTranslation).
    void setTranslation(const QPointF& translation);
    [[nodiscard]] QPointF velocity() const;

protected:
    void pressed(const QPointF& position) override;
    void moved(const QPointF& position) override;
    void released(const QPointF& position) override;
    [[nodiscard]] bool wantsDrags() const override { return true; }

private:
    struct Sample {
        QPointF position;
        qint64 ms;
    };
    QPointF origin_;
    QPointF last_;
    bool began_ = false;
    std::deque<Sample> samples_;
};

} // namespace corvale
