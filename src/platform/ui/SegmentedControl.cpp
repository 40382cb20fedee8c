#include "platform/ui/SegmentedControl.h"

#include "platform/ui/Font.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/SystemColor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace corvale {

SegmentedControl::SegmentedControl(const QStringList& titles, QWidget* parent)
    : View(parent)
    , titles_(titles) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(titles.join(QStringLiteral(" / ")));
}

void SegmentedControl::setSelectedSegmentIndex(int index) {
    if (index < 0 || index >= numberOfSegments() || index == selected_)
        return;
    selected_ = index;
    update();
}

void SegmentedControl::tapSegment(int index) {
    if (!isEnabled() || index < 0 || index >= numberOfSegments() || index == selected_)
        return;
    selected_ = index;
    update();
    emit valueChanged(index);
}

QRectF SegmentedControl::segmentFrame(int index) const {
    const int count = qMax(1, numberOfSegments());
    const qreal w = (width() - 4) / count;
    // Segments run from the leading edge: the first stands on the right, right to left.
    const int slot = isRightToLeft() ? count - 1 - index : index;
    return QRectF(2 + slot * w, 2, w, height() - 4);
}

void SegmentedControl::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void SegmentedControl::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    for (int i = 0; i < numberOfSegments(); ++i) {
        if (segmentFrame(i).contains(at)) {
            tapSegment(i);
            break;
        }
    }
}

void SegmentedControl::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (KeyboardNavigation::hasVisibleFocus(this) && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        // The arrow moves the way it points, whichever end the first segment stands at.
        tapSegment(selected_ + ((key == Qt::Key_Right) != isRightToLeft() ? 1 : -1));
        event->accept();
        return;
    }
    View::keyPressEvent(event);
}

void SegmentedControl::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange)
        update();
    View::changeEvent(event);
}

void SegmentedControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.45);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SystemColor::tertiarySystemBackground().resolved());
    painter.drawRoundedRect(QRectF(rect()), 9, 9);
    const QRectF thumb = segmentFrame(selected_);
    painter.setBrush(SystemColor::systemGray3().resolved());
    painter.drawRoundedRect(thumb, 7, 7);
    for (int i = 0; i < numberOfSegments(); ++i) {
        const bool chosen = i == selected_;
        painter.setFont(Font::system(14, chosen ? Font::Weight::semibold : Font::Weight::medium));
        painter.setPen((chosen ? SystemColor::label() : SystemColor::secondaryLabel()).resolved());
        painter.drawText(segmentFrame(i), Qt::AlignCenter, titles_.at(i));
    }
}

} // namespace corvale
