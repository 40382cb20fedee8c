#include "platform/ui/CollectionViewCell.h"

namespace corvale {

CollectionViewCell::CollectionViewCell(QWidget* parent)
    : CollectionReusableView(parent)
    , contentView_(new View(this)) {
    // Cells are reached by Tab and chosen with Space or Return, as a tap chooses them.
    setFocusPolicy(Qt::TabFocus);
}

void CollectionViewCell::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    update();
}

void CollectionViewCell::layoutSubviews() {
    contentView_->setFrame(QRectF(rect()));
}

} // namespace corvale
