/*
 * Judges a tap by its distance from the start point and settles the state only at release.
 */
#include "platform/ui/TapGestureRecognizer.h"

#include <QLineF>

namespace corvale {

namespace {
constexpr qreal kTapSlop = 10;
}

TapGestureRecognizer::TapGestureRecognizer(QWidget* view, Action action)
    : GestureRecognizer(view) {
    setAction(std::move(action));
}

void TapGestureRecognizer::pressed(const QPointF&) {
    failed_ = false;
}

void TapGestureRecognizer::moved(const QPointF& position) {
    if (QLineF(startPosition(), position).length() > kTapSlop) {
        // Stays set until the next press: moving back within range does not revive the tap.
        failed_ = true;
    }
}

void TapGestureRecognizer::released(const QPointF& position) {
    // The release point counts too, even if no move came before it.
    moved(position);
    setState(failed_ ? State::failed : State::ended);
}

} // namespace corvale
