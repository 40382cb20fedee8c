#include "platform/ui/LongPressGestureRecognizer.h"

#include <QLineF>

namespace corvale {

namespace {
constexpr qreal kSlop = 10;
}

LongPressGestureRecognizer::LongPressGestureRecognizer(QWidget* view, Action action)
    : GestureRecognizer(view) {
    setAction(std::move(action));
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (!failed_) {
            began_ = true;
            setState(State::began);
        }
    });
}

void LongPressGestureRecognizer::pressed(const QPointF&) {
    began_ = false;
    failed_ = false;
    timer_.start(minimumMs_);
}

void LongPressGestureRecognizer::moved(const QPointF& position) {
    if (began_) {
        setState(State::changed);
    } else if (QLineF(startPosition(), position).length() > kSlop) {
        failed_ = true;
        timer_.stop();
    }
}

void LongPressGestureRecognizer::released(const QPointF&) {
    timer_.stop();
    if (began_) {
        setState(State::ended);
    } else {
        setState(State::failed);
    }
}

void LongPressGestureRecognizer::reset() {
    timer_.stop();
    began_ = false;
    failed_ = false;
}

} // namespace corvale
