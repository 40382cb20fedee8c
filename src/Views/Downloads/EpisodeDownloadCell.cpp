#include "Views/Downloads/EpisodeDownloadCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"

namespace corvale {

EpisodeDownloadCell::EpisodeDownloadCell(QWidget* parent)
    : CollectionViewCell(parent)
    , numberLabel_(new Label(contentView()))
    , checkmarkImageView_(new ImageView(contentView())) {
    setObjectName(QStringLiteral("downloadPickerEpisodeCell"));
    contentView()->setCornerRadius(8);
    numberLabel_->setFont(Font::bold(16));
    numberLabel_->setAlignment(Qt::AlignCenter);
    checkmarkImageView_->setImage(Image::systemNamed(QStringLiteral("checkmark.circle.fill")));
    checkmarkImageView_->setContentMode(ImageView::ContentMode::aspectFit);
    setFocusPolicy(Qt::TabFocus);
    configure(0, false, false);
}

void EpisodeDownloadCell::configure(int episodeNumber, bool isSelected, bool isDownloaded) {
    numberLabel_->setText(QString::number(episodeNumber));
    setAccessibleName(QString::number(episodeNumber));
    state_ = isDownloaded ? State::downloaded : isSelected ? State::selected : State::normal;
    switch (state_) {
    case State::downloaded: {
        QColor fill = SystemColor::systemGreen().resolved();
        fill.setAlphaF(0.2);
        contentView()->setBackgroundColor(DynamicColor(fill));
        contentView()->setBorder(1.5, SystemColor::systemGreen());
        numberLabel_->setTextColor(SystemColor::systemGreen());
        checkmarkImageView_->setTintColor(SystemColor::systemGreen());
        break;
    }
    case State::selected:
        contentView()->setBackgroundColor(SystemColor::systemBlue());
        contentView()->setBorder(1.5, SystemColor::systemBlue());
        numberLabel_->setTextColor(SystemColor::white());
        checkmarkImageView_->setTintColor(SystemColor::systemGreen());
        break;
    case State::normal:
        contentView()->setBackgroundColor(SystemColor::secondarySystemBackground());
        contentView()->setBorder(1.5, SystemColor::systemGray4());
        numberLabel_->setTextColor(SystemColor::label());
        checkmarkImageView_->setTintColor(SystemColor::systemGray4());
        break;
    }
}

void EpisodeDownloadCell::layoutSubviews() {
    CollectionViewCell::layoutSubviews();
    const QSizeF size = contentView()->size();
    numberLabel_->setFrame(QRectF(QPointF(0, 0), size));
    checkmarkImageView_->setFrame(QRectF(size.width() - 4 - 16, size.height() - 4 - 16, 16, 16));
}

} // namespace corvale
