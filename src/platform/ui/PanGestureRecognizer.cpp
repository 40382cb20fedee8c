#include "platform/ui/PanGestureRecognizer.h"

#include <QLineF>

namespace corvale {

namespace {
constexpr qreal kPanSlop = 10;
constexpr qint64 kVelocityWindowMs = 100;
} // namespace

PanGestureRecognizer::PanGestureRecognizer(QWidget* view, Action action)
    : GestureRecognizer(view) {
    setAction(std::move(action));
}

QPointF PanGestureRecognizer::translation() const {
    return last_ - origin_;
}

void PanGestureRecognizer::setTranslation(const QPointF& translation) {
    origin_ = last_ - translation;
}

QPointF PanGestureRecognizer::velocity() const {
    if (samples_.size() < 2) {
        return {};
    }
    const Sample& first = samples_.front();
    const Sample& last = samples_.back();
    const qint64 dt = last.ms - first.ms;
    if (dt <= 0) {
        return {};
    }
    return (last.position - first.position) * (1000.0 / dt);
}

void PanGestureRecognizer::pressed(const QPointF& position) {
    origin_ = position;
    last_ = position;
    began_ = false;
    samples_.clear();
    samples_.push_back({position, elapsedMs()});
}

void PanGestureRecognizer::moved(const QPointF& position) {
    last_ = position;
    const qint64 now = elapsedMs();
    samples_.push_back({position, now});
    while (samples_.size() > 2 && now - samples_.front().ms > kVelocityWindowMs) {
        samples_.pop_front();
    }
    if (!began_) {
        if (QLineF(startPosition(), position).length() <= kPanSlop) {
            return;
        }
        began_ = true;
        setState(State::began);
        return;
    }
    setState(State::changed);
}

void PanGestureRecognizer::released(const QPointF& position) {
    last_ = position;
    if (began_) {
        setState(State::ended);
    } else {
        setState(State::failed);
    }
    began_ = false;
}

} // namespace corvale
