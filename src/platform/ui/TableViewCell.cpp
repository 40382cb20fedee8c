/*
 * Draws a row's highlight and accessory directly on the cell, in a side strip that
 * layoutSubviews() keeps clear of the content view. Mouse press and release switch the highlight,
 * which setHighlighted() filters by selection style before paintEvent() reads it back.
 */
#include "platform/ui/TableViewCell.h"

#include "platform/ui/Image.h"
#include "platform/ui/SystemColor.h"

#include <QMouseEvent>
#include <QPainter>

namespace corvale {

TableViewCell::TableViewCell(QWidget* parent)
    : CollectionViewCell(parent) {}

void TableViewCell::setAccessoryType(AccessoryType type) {
    accessory_ = type;
    // The content view's width depends on the accessory, so a new type needs a layout as well as a
    // repaint.
    layoutSubviews();
    update();
}

void TableViewCell::setHighlighted(bool highlighted) {
    // With the style none a request to highlight reaches the base as false; clearing passes
    // through in either style.
    CollectionViewCell::setHighlighted(highlighted && selectionStyle_ != SelectionStyle::none);
}

qreal TableViewCell::preferredHeight(qreal) const {
    return 44;
}

void TableViewCell::layoutSubviews() {
    const qreal accessory = accessory_ == AccessoryType::none ? 0 : accessoryWidth;
    contentView()->setFrame(QRectF(0, 0, qMax<qreal>(0, width() - accessory), height()));
}

void TableViewCell::paintEvent(QPaintEvent* event) {
    // The base paints first, so the highlight covers the background and the accessory lies on top
    // of both.
    View::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isHighlighted()) {
        painter.fillRect(rect(), SystemColor::systemGray4().resolved());
    }
    if (accessory_ == AccessoryType::none) {
        return;
    }
    const bool disclosure = accessory_ == AccessoryType::disclosureIndicator;
    // Right to left the content view stands on the right (its frame is mirrored), so the accessory goes on the
    // left, the chevron pointing the way the row leads.
    const bool rightToLeft = isRightToLeft();
    const QString name = !disclosure   ? QStringLiteral("checkmark")
                         : rightToLeft ? QStringLiteral("chevron.left")
                                       : QStringLiteral("chevron.right");
    const qreal size = disclosure ? 14 : 18;
    const DynamicColor color = disclosure ? SystemColor::tertiaryLabel() : SystemColor::systemBlue();
    // The chevron gets (34 - 16 - 14) / 2 + 4 = 6 and the check mark (34 - 16 - 18) / 2 + 4 = 4.
    // The chevron thus ends 14 points from the row's outer edge and the check mark 12, in either
    // direction.
    const qreal inset = (accessoryWidth - 16 - size) / 2 + 4;
    const qreal x = rightToLeft ? accessoryWidth - inset - size : width() - accessoryWidth + inset;
    Image::systemNamed(name, size, Font::Weight::semibold)
        .draw(painter, QRectF(x, (height() - size) / 2, size, size), color.resolved());
}

void TableViewCell::mousePressEvent(QMouseEvent* event) {
    setHighlighted(true);
    // An ignored mouse event goes on to the parent widget, so showing the highlight does not use
    // up the press.
    event->ignore();
}

void TableViewCell::mouseReleaseEvent(QMouseEvent* event) {
    setHighlighted(false);
    event->ignore();
}

} // namespace corvale
