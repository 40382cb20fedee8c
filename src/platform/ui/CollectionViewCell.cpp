#include "platform/ui/CollectionViewCell.h"

namespace corvale {

CollectionViewCell::CollectionViewCell(QWidget* parent)
    : CollectionReusableView(parent)
    , contentView_(new View(this)) {}

void CollectionViewCell::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    update();
}

void CollectionViewCell::layoutSubviews() {
    contentView_->setFrame(QRectF(rect()));
}

} // namespace corvale
