#include "Views/Base/VideoCollectionViewCell.h"

namespace corvale {

VideoCollectionViewCell::VideoCollectionViewCell(QWidget* parent)
    : BaseCollectionViewCell(parent) {}

VideoCollectionViewCell::~VideoCollectionViewCell() = default;

void VideoCollectionViewCell::setupUI() {
    card_ = std::make_unique<VideoCardView>(contentView(), coverRatio, false);
    layoutSubviews();
}

void VideoCollectionViewCell::layoutSubviews() {
    BaseCollectionViewCell::layoutSubviews();
    if (card_) {
        card_->layout(width(), height());
    }
}

void VideoCollectionViewCell::prepareForReuse() {
    BaseCollectionViewCell::prepareForReuse();
    if (card_) {
        card_->prepareForReuse();
    }
}

} // namespace corvale
