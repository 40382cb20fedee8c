#include "Views/Downloads/CompletedEpisodeCell.h"

#include "Views/Base/EditSelectionMarks.h"
#include "Views/Base/OptimizedImageHelper.h"
#include "Views/Downloads/BaseDownloadCell.h"
#include "platform/core/Localization.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"

namespace corvale {

CompletedEpisodeCell::CompletedEpisodeCell(QWidget* parent)
    : TableViewCell(parent)
    , containerView_(new View(contentView()))
    , coverImageView_(new ImageView(containerView_))
    , episodeLabel_(new Label(containerView_))
    , resolutionBadge_(new View(containerView_))
    , resolutionLabel_(new Label(resolutionBadge_))
    , sizeLabel_(new Label(containerView_))
    , playIconImageView_(new ImageView(containerView_)) {
    setObjectName(QStringLiteral("completedEpisodeCell"));
    setBackgroundColor(SystemColor::clear());
    setSelectionStyle(SelectionStyle::none);
    containerView_->setBackgroundColor(SystemColor::secondarySystemBackground());
    containerView_->setCornerRadius(12);
    containerView_->setClipsToBounds(true);
    coverImageView_->setContentMode(ImageView::ContentMode::aspectFill);
    coverImageView_->setClipsToBounds(true);
    coverImageView_->setCornerRadius(8);
    coverImageView_->setBackgroundColor(SystemColor::systemGray5());
    coverImageView_->setTintColor(SystemColor::systemGray());
    playIconImageView_->setImage(Image::systemNamed(QStringLiteral("play.circle.fill")));
    playIconImageView_->setTintColor(SystemColor::systemBlue());
    playIconImageView_->setContentMode(ImageView::ContentMode::aspectFit);
    episodeLabel_->setFont(Font::system(16, Font::Weight::medium));
    episodeLabel_->setTextColor(SystemColor::label());
    QColor badge = SystemColor::systemBlue().resolved();
    badge.setAlphaF(0.1);
    resolutionBadge_->setBackgroundColor(DynamicColor(badge));
    resolutionBadge_->setCornerRadius(8);
    resolutionLabel_->setFont(Font::system(11, Font::Weight::medium));
    resolutionLabel_->setTextColor(SystemColor::systemBlue());
    resolutionLabel_->setAlignment(Qt::AlignCenter);
    sizeLabel_->setFont(Font::system(13));
    sizeLabel_->setTextColor(SystemColor::secondaryLabel());
    marks_ = std::make_unique<EditSelectionMarks>(contentView(), 12);
}

CompletedEpisodeCell::~CompletedEpisodeCell() = default;

void CompletedEpisodeCell::configure(const DownloadTask& task, bool isEditing) {
    episodeLabel_->setText(Localization::text("videoDetailEpisodeTitle").arg(task.episodeNumber));
    resolutionLabel_->setText(task.resolution);
    sizeLabel_->setText(BaseDownloadCell::sizeText(task.fileSize));
    playIconImageView_->setHidden(isEditing);
    if (isEditing != isEditingMode_) {
        isEditingMode_ = isEditing;
        updateSelectionAppearance();
    }
    if (task.coverImageURL.isEmpty()) {
        coverImageView_->cancelImageLoad();
        coverImageView_->setImage(Image::systemNamed(QStringLiteral("photo")));
    } else {
        OptimizedImageHelper::loadImage(coverImageView_, task.coverImageURL);
    }
    layoutSubviews();
}

void CompletedEpisodeCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const QRectF content(QPointF(0, 0), contentView()->size());
    const QRectF card(16, 0, qMax<qreal>(0, content.width() - 32), qMax<qreal>(0, content.height() - 12));
    containerView_->setFrame(card);
    coverImageView_->setFrame(QRectF(12, (card.height() - 68) / 2, 92, 68));
    playIconImageView_->setFrame(QRectF(card.width() - 12 - 28, (card.height() - 28) / 2, 28, 28));
    const qreal left = 12 + 92 + 12;
    const qreal right = isEditingMode_ ? card.width() - 12 : playIconImageView_->frame().left() - 12;
    episodeLabel_->setFrame(QRectF(left, 16, qMax<qreal>(0, right - left), 20));
    const qreal badgeWidth = resolutionLabel_->sizeThatFits(200).width() + 12;
    resolutionBadge_->setFrame(QRectF(left, 16 + 20 + 10, badgeWidth, 18));
    resolutionLabel_->setFrame(QRectF(6, 0, badgeWidth - 12, 18));
    sizeLabel_->setFrame(
        QRectF(left + badgeWidth + 12, 16 + 20 + 10, qMax<qreal>(0, right - left - badgeWidth - 12), 18));
    marks_->place(card);
}

void CompletedEpisodeCell::updateSelectionAppearance() {
    marks_->apply(isEditingMode_, isSelected());
}

void CompletedEpisodeCell::setSelected(bool selected) {
    TableViewCell::setSelected(selected);
    updateSelectionAppearance();
}

void CompletedEpisodeCell::setHighlighted(bool highlighted) {
    TableViewCell::setHighlighted(highlighted);
    updateSelectionAppearance();
}

void CompletedEpisodeCell::prepareForReuse() {
    TableViewCell::prepareForReuse();
    setSelected(false);
    coverImageView_->cancelImageLoad();
    coverImageView_->setImage(Image());
}

} // namespace corvale
