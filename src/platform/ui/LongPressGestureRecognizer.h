#pragma once

#include "platform/ui/GestureRecognizer.h"

#include <QTimer>

namespace corvale {

// Holding still for `minimumPressDuration` (0.5 s) begins the gesture; moves report changed, the release ended.
class LongPressGestureRecognizer final : public GestureRecognizer {
    Q_OBJECT
public:
    explicit LongPressGestureRecognizer(QWidget* view, Action action = {});
    void setMinimumPressDuration(int ms) { minimumMs_ = ms; }
    [[nodiscard]] int minimumPressDuration() const { return minimumMs_; }

protected:
    void pressed(const QPointF& position) override;
    void moved(const QPointF& position) override;
    void released(const QPointF& position) override;
    void reset() override;

private:
    QTimer timer_;
    int minimumMs_ = 500;
    bool began_ = false;
    bool failed_ = false;
};

} // namespace corvale
