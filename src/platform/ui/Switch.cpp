/*
 * Keeps the logical state apart from the drawn knob position, which runs from 0 for off to 1 for
 * on. Mouse and keyboard input end in toggle(), which sets the state, starts the knob moving and
 * emits. Painting derives both the track colour and the knob's place from the position alone, so
 * each animation step needs just a repaint.
 */
#include "platform/ui/Switch.h"

#include "platform/ui/Animator.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/SystemColor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace corvale {

Switch::Switch(QWidget* parent)
    : View(parent)
    , onTint_(SystemColor::systemGreen()) {
    resize(51, 31);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void Switch::setOn(bool on, bool animated) {
    on_ = on;
    if (animated) {
        // The knob is animated through its property name, which must match the Q_PROPERTY. isOn()
        // already gives the new state while the knob travels.
        Animator::animate(200, {{this, "knobPosition", on ? 1.0 : 0.0}}, Animator::Curve::easeOut);
    } else {
        setKnobPosition(on ? 1.0 : 0.0);
    }
}

void Switch::setOnTintColor(const DynamicColor& color) {
    onTint_ = color;
    update();
}

void Switch::toggle() {
    setOn(!on_, true);
    emit valueChanged(on_);
}

void Switch::setKnobPosition(qreal position) {
    knob_ = position;
    update();
}

void Switch::mousePressEvent(QMouseEvent* event) {
    // Accepting the press brings the release here; an ignored one would pass to the parent.
    event->accept();
}

void Switch::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go outside the switch cancels the tap.
    if (isEnabled() && rect().contains(event->position().toPoint())) {
        toggle();
    }
}

void Switch::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (KeyboardNavigation::hasVisibleFocus(this) &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // A held key is still consumed, but its repeats do not flip the switch again.
        if (isEnabled() && !event->isAutoRepeat()) {
            toggle();
        }
        event->accept();
        return;
    }
    View::keyPressEvent(event);
}

void Switch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(0.5, (height() - 31) / 2.0 + 0.5, 50, 30);
    const QColor off = SystemColor::systemGray4().resolved();
    const QColor on = onTint_.resolved();
    QColor fill;
    // Mixes each channel by the knob position: red going from 209 to 52 is about 130 halfway.
    fill.setRgbF(off.redF() + (on.redF() - off.redF()) * knob_, off.greenF() + (on.greenF() - off.greenF()) * knob_,
                 off.blueF() + (on.blueF() - off.blueF()) * knob_);
    if (!isEnabled()) {
        painter.setOpacity(0.5);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(track, 15, 15);
    // On is towards the trailing end: the left, right to left.
    const qreal travel = isRightToLeft() ? 1 - knob_ : knob_;
    // The knob travels 50 - 30 = 20, from 2.5 to 22.5, which leaves a gap of 2 to the track at
    // either end.
    const qreal x = track.left() + 2 + travel * (track.width() - 30);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawEllipse(QRectF(x, track.top() + 3, 26, 26));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + 2, 26, 26));
}

} // namespace corvale
