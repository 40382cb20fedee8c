/*
 * Converts between a value in a range and a horizontal thumb position. Presses and drags go
 * through valueAt() to setValueFromUser(), which emits; painting takes the way back through
 * thumbCentreX(). Both conversions inset the travel by half a thumb at each end and mirror it
 * right to left, so a change to one needs the same change in the other.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/SystemColor.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace corvale {

Slider::Slider(QWidget* parent)
    : View(parent)
    , tint_(SystemColor::systemBlue()) {
    setCursor(Qt::PointingHandCursor);
}

void Slider::setMinimumValue(double value) {
    minimum_ = value;
    // A minimum above the maximum pulls the maximum up with it. The bounds must be in order before
    // setValue() runs, as std::clamp is undefined for reversed ones.
    maximum_ = std::max(maximum_, minimum_);
    setValue(value_);
}

void Slider::setMaximumValue(double value) {
    maximum_ = value;
    minimum_ = std::min(minimum_, maximum_);
    // Fits the current value into the new range without a signal: with 0 to 10 and a value of 8, a
    // new maximum of 5 leaves 5.
    setValue(value_);
}

void Slider::setValue(double value) {
    value_ = std::clamp(value, minimum_, maximum_);
    update();
}

void Slider::setMinimumTrackTintColor(const DynamicColor& color) {
    tint_ = color;
    update();
}

void Slider::setValueFromUser(double value) {
    setValue(value);
    // Sends the clamped value, and does so even when it has not changed, as in a drag beyond the
    // end.
    emit valueChanged(value_);
}

QSize Slider::sizeHint() const {
    return {120, int(preferredHeight)};
}

qreal Slider::thumbCentreX() const {
    const qreal span = width() - thumbDiameter;
    const double range = maximum_ - minimum_;
    // An empty range puts the thumb at the leading end instead of dividing by zero. At width 128
    // the span is 100, so 0.25 of the range gives 14 + 25 = 39, or 89 right to left.
    const qreal fraction = range > 0 ? qreal((value_ - minimum_) / range) : 0;
    const qreal fromLeading = thumbDiameter / 2 + span * fraction;
    return isRightToLeft() ? width() - fromLeading : fromLeading;
}

double Slider::valueAt(qreal drawnX) const {
    // The minimum is at the leading end: the right, right to left.
    const qreal x = isRightToLeft() ? width() - drawnX : drawnX;
    // At least 1, so the division holds when the slider is no wider than its thumb.
    const qreal span = std::max<qreal>(1, width() - thumbDiameter);
    const qreal fraction = std::clamp<qreal>((x - thumbDiameter / 2) / span, 0, 1);
    return minimum_ + (maximum_ - minimum_) * double(fraction);
}

void Slider::paintEvent(QPaintEvent* event) {
    View::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal midY = height() / 2.0;
    const qreal trackHeight = 4;
    const QRectF track(thumbDiameter / 2, midY - trackHeight / 2, width() - thumbDiameter, trackHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SystemColor::systemGray4().resolved());
    painter.drawRoundedRect(track, trackHeight / 2, trackHeight / 2);
    const qreal thumbX = thumbCentreX();
    painter.setBrush(tint_.resolved());
    // The filled part joins the leading end to the thumb's centre, so right to left it starts at
    // the thumb.
    const QRectF filled = isRightToLeft() ? QRectF(thumbX, track.top(), track.right() - thumbX, trackHeight)
                                          : QRectF(track.left(), track.top(), thumbX - track.left(), trackHeight);
    painter.drawRoundedRect(filled, trackHeight / 2, trackHeight / 2);
    const QRectF thumb(thumbX - thumbDiameter / 2, midY - thumbDiameter / 2, thumbDiameter, thumbDiameter);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawEllipse(thumb.translated(0, 1.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(thumb);
}

void Slider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        View::mousePressEvent(event);
        return;
    }
    // Marks the drag as ours. Qt keeps sending moves to the pressed widget even outside its
    // bounds, where valueAt() clamps to the nearer end.
    tracking_ = true;
    setValueFromUser(valueAt(event->position().x()));
    event->accept();
}

void Slider::mouseMoveEvent(QMouseEvent* event) {
    if (!tracking_) {
        View::mouseMoveEvent(event);
        return;
    }
    setValueFromUser(valueAt(event->position().x()));
    event->accept();
}

void Slider::mouseReleaseEvent(QMouseEvent* event) {
    if (!tracking_) {
        View::mouseReleaseEvent(event);
        return;
    }
    tracking_ = false;
    event->accept();
}

} // namespace corvale
