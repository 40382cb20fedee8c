#include "Views/Base/VideoGridCollectionViewCell.h"

namespace corvale {

VideoGridCollectionViewCell::VideoGridCollectionViewCell(QWidget* parent)
    : CollectionViewCell(parent) {
    setObjectName(QStringLiteral("videoGridCell"));
    setupUI();
}

VideoGridCollectionViewCell::~VideoGridCollectionViewCell() = default;

void VideoGridCollectionViewCell::setupUI() {
    card_ = std::make_unique<VideoCardView>(contentView(), coverRatio, true);
    layoutSubviews();
}

void VideoGridCollectionViewCell::layoutSubviews() {
    CollectionViewCell::layoutSubviews();
    if (card_) {
        card_->layout(width(), height());
    }
}

void VideoGridCollectionViewCell::prepareForReuse() {
    CollectionViewCell::prepareForReuse();
    card_->prepareForReuse();
}

} // namespace corvale
