#include "Views/Library/FavoriteCardCell.h"

#include "Views/Base/EditSelectionMarks.h"
#include "Views/Base/OptimizedImageHelper.h"
#include "platform/core/DateFormatting.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"

namespace corvale {

FavoriteCardCell::FavoriteCardCell(QWidget* parent)
    : CollectionViewCell(parent)
    , cardView_(new View(contentView()))
    , thumbnailImageView_(new ImageView(cardView_))
    , titleLabel_(new Label(cardView_))
    , dateLabel_(new Label(cardView_))
    , heartIcon_(new ImageView(cardView_)) {
    setObjectName(QStringLiteral("favoriteCardCell"));
    cardView_->setCornerRadius(12);
    thumbnailImageView_->setContentMode(ImageView::ContentMode::aspectFill);
    thumbnailImageView_->setClipsToBounds(true);
    thumbnailImageView_->setCornerRadius(8);
    thumbnailImageView_->setBackgroundColor(SystemColor::systemGray5());
    titleLabel_->setFont(Font::system(16, Font::Weight::semibold));
    titleLabel_->setTextColor(SystemColor::label());
    titleLabel_->setNumberOfLines(2);
    dateLabel_->setFont(Font::system(11, Font::Weight::medium));
    dateLabel_->setTextColor(SystemColor::systemGray());
    heartIcon_->setImage(Image::systemNamed(QStringLiteral("heart.fill")));
    heartIcon_->setTintColor(SystemColor::systemPink());
    heartIcon_->setContentMode(ImageView::ContentMode::aspectFit);
    marks_ = std::make_unique<EditSelectionMarks>(contentView(), 12);
    setFocusPolicy(Qt::TabFocus);
    updateLayoutForEditMode();
}

FavoriteCardCell::~FavoriteCardCell() = default;

qreal FavoriteCardCell::heightForWidth(qreal width, bool editing) {
    const qreal inset = editing ? editInset : 0;
    return 2 * inset + (width - 2 * inset) * 9.0 / 16.0 + 12 + 38 + 8 + 13;
}

void FavoriteCardCell::configure(const LocalFavoriteVideo& favorite, bool isEditing, const QDateTime& now) {
    titleLabel_->setText(favorite.title);
    setAccessibleName(favorite.title);
    dateLabel_->setText(DateFormatting::relativeShort(favorite.favoritedAt, now));
    if (favorite.thumbnail.isEmpty()) {
        thumbnailImageView_->cancelImageLoad();
        thumbnailImageView_->setImage(Image::systemNamed(QStringLiteral("photo.fill"), 40));
        thumbnailImageView_->setTintColor(SystemColor::systemGray3());
    } else {
        OptimizedImageHelper::loadImage(thumbnailImageView_, favorite.thumbnail);
    }
    if (isEditing != isEditingMode_) {
        isEditingMode_ = isEditing;
        updateSelectionAppearance();
    }
    updateLayoutForEditMode();
}

void FavoriteCardCell::updateLayoutForEditMode() {
    if (isEditingMode_) {
        cardView_->setBackgroundColor(SystemColor::systemBackground());
        cardView_->setShadow({Qt::black, QPointF(0, 2), 8, 0.1});
    } else {
        cardView_->setBackgroundColor(SystemColor::clear());
        cardView_->setShadow({Qt::black, QPointF(0, 2), 8, 0});
    }
    layoutSubviews();
}

void FavoriteCardCell::layoutSubviews() {
    CollectionViewCell::layoutSubviews();
    const qreal i = isEditingMode_ ? editInset : 0;
    const QRectF card(QPointF(0, 0), contentView()->size());
    cardView_->setFrame(card);
    const qreal thumbWidth = qMax<qreal>(0, card.width() - 2 * i);
    const QRectF thumb(i, i, thumbWidth, thumbWidth * 0.5625);
    thumbnailImageView_->setFrame(thumb);
    heartIcon_->setFrame(QRectF(thumb.right() - 8 - 20, thumb.top() + 8, 20, 20));
    // In edit mode the check circle takes that corner.
    heartIcon_->setHidden(isEditingMode_);
    titleLabel_->setFrame(QRectF(i, thumb.bottom() + 12, thumbWidth, 38));
    dateLabel_->setFrame(QRectF(i, thumb.bottom() + 12 + 38 + 8, thumbWidth, 13));
    marks_->place(card, isEditingMode_ ? editInset : 8);
}

void FavoriteCardCell::updateSelectionAppearance() {
    marks_->apply(isEditingMode_, isSelected());
}

void FavoriteCardCell::setSelected(bool selected) {
    CollectionViewCell::setSelected(selected);
    updateSelectionAppearance();
}

void FavoriteCardCell::setHighlighted(bool highlighted) {
    CollectionViewCell::setHighlighted(highlighted);
    updateSelectionAppearance();
}

void FavoriteCardCell::prepareForReuse() {
    CollectionViewCell::prepareForReuse();
    thumbnailImageView_->cancelImageLoad();
    thumbnailImageView_->setImage(Image());
    titleLabel_->setText(QString());
    dateLabel_->setText(QString());
    setSelected(false);
}

} // namespace corvale
