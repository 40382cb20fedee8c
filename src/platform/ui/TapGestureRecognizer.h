#pragma once

#include "platform/ui/GestureRecognizer.h"

namespace corvale {

// A single tap: press and release without moving more than 10 points; the action runs once, in state ended.
class TapGestureRecognizer final : public GestureRecognizer {
    Q_OBJECT
public:
    explicit TapGestureRecognizer(QWidget* view, Action action = {});

protected:
    void pressed(const QPointF& position) override;
    void moved(const QPointF& position) override;
    void released(const QPointF& position) override;

private:
    bool failed_ = false;
};

} // namespace corvale
