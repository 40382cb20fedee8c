#include "Views/Library/HistoryCardCell.h"

#include "Views/Base/EditSelectionMarks.h"
#include "Views/Base/OptimizedImageHelper.h"
#include "platform/core/DateFormatting.h"
#include "platform/core/Localization.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/SystemColor.h"

#include <QUrl>

namespace corvale {

HistoryCardCell::HistoryCardCell(QWidget* parent)
    : CollectionViewCell(parent)
    , cardView_(new View(contentView()))
    , thumbnailImageView_(new ImageView(cardView_))
    , titleLabel_(new Label(cardView_))
    , metaLabel_(new Label(cardView_))
    , dateLabel_(new Label(cardView_))
    , progressView_(new ProgressView(cardView_)) {
    setObjectName(QStringLiteral("historyCardCell"));
    cardView_->setBackgroundColor(SystemColor::secondarySystemGroupedBackground());
    cardView_->setCornerRadius(16);
    cardView_->setShadow({Qt::black, QPointF(0, 2), 10, 0.06});
    thumbnailImageView_->setContentMode(ImageView::ContentMode::aspectFill);
    thumbnailImageView_->setClipsToBounds(true);
    thumbnailImageView_->setCornerRadius(12);
    thumbnailImageView_->setBackgroundColor(SystemColor::systemGray5());
    titleLabel_->setFont(Font::system(16, Font::Weight::semibold));
    titleLabel_->setTextColor(SystemColor::label());
    titleLabel_->setNumberOfLines(2);
    metaLabel_->setFont(Font::system(12));
    metaLabel_->setTextColor(SystemColor::secondaryLabel());
    dateLabel_->setFont(Font::system(12));
    dateLabel_->setTextColor(SystemColor::tertiaryLabel());
    dateLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    progressView_->setProgressTintColor(SystemColor::systemBlue());
    QColor track = SystemColor::systemGray4().resolved();
    track.setAlphaF(0.5);
    progressView_->setTrackTintColor(DynamicColor(track));
    marks_ = std::make_unique<EditSelectionMarks>(contentView(), 16);
    setFocusPolicy(Qt::TabFocus);
}

HistoryCardCell::~HistoryCardCell() = default;

void HistoryCardCell::configure(const LocalHistoryVideo& entry, bool isEditing, bool isSelected, const QDateTime& now) {
    titleLabel_->setText(entry.title);
    setAccessibleName(entry.title);
    if (entry.lastEpisodeIndex)
        metaLabel_->setText(Localization::text("videoDetailEpisodeTitle").arg(*entry.lastEpisodeIndex + 1));
    else
        metaLabel_->setText(entry.category.value_or(QString()));
    dateLabel_->setText(DateFormatting::relativeShort(entry.watchedAt, now));
    progressView_->setProgress(entry.watchProgress);
    const QUrl url(entry.thumbnail, QUrl::StrictMode);
    if (!entry.thumbnail.isEmpty() && url.isValid() && !url.scheme().isEmpty()) {
        OptimizedImageHelper::loadImage(thumbnailImageView_, entry.thumbnail);
    } else {
        thumbnailImageView_->cancelImageLoad();
        thumbnailImageView_->setImage(Image());
    }
    setEditingMode(isEditing);
    setCellSelected(isEditing && isSelected);
    layoutSubviews();
}

void HistoryCardCell::setEditingMode(bool editing) {
    if (editing && !isEditingMode_)
        isCellSelected_ = false;
    isEditingMode_ = editing;
    updateSelectionAppearance();
}

void HistoryCardCell::setCellSelected(bool selected) {
    isCellSelected_ = selected;
    updateSelectionAppearance();
}

void HistoryCardCell::updateSelectionAppearance() {
    marks_->apply(isEditingMode_, isCellSelected_);
}

void HistoryCardCell::layoutSubviews() {
    CollectionViewCell::layoutSubviews();
    const QRectF card(QPointF(0, 0), contentView()->size());
    cardView_->setFrame(card);
    thumbnailImageView_->setFrame(QRectF(12, (card.height() - 68) / 2, 92, 68));
    const qreal left = 12 + 92 + 12;
    const qreal width = qMax<qreal>(0, card.width() - 12 - left);
    const qreal titleHeight = titleLabel_->sizeThatFits(width).height();
    titleLabel_->setFrame(QRectF(left, 12, width, titleHeight));
    const qreal metaTop = 12 + titleHeight + 4;
    const qreal dateWidth = qMin(width / 2, dateLabel_->sizeThatFits(width).width() + 1);
    dateLabel_->setFrame(QRectF(left + width - dateWidth, metaTop, dateWidth, 16));
    metaLabel_->setFrame(QRectF(left, metaTop, qMax<qreal>(0, width - dateWidth - 8), 16));
    progressView_->setFrame(QRectF(left, card.height() - 12 - 3, width, 3));
    marks_->place(card);
}

void HistoryCardCell::setHighlighted(bool highlighted) {
    CollectionViewCell::setHighlighted(highlighted);
    updateSelectionAppearance();
}

void HistoryCardCell::prepareForReuse() {
    CollectionViewCell::prepareForReuse();
    thumbnailImageView_->cancelImageLoad();
    thumbnailImageView_->setImage(Image());
    titleLabel_->setText(QString());
    metaLabel_->setText(QString());
    dateLabel_->setText(QString());
    progressView_->setProgress(0);
    setCellSelected(false);
    setEditingMode(false);
}

} // namespace corvale
