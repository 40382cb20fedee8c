#include "Views/SubtitleGridCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"

namespace corvale {

SubtitleGridCell::SubtitleGridCell(QWidget* parent)
    : CollectionViewCell(parent)
    , languageLabel_(new Label(contentView()))
    , checkmarkImageView_(new ImageView(contentView())) {
    setObjectName(QStringLiteral("subtitleTrackCell"));
    contentView()->setCornerRadius(6);
    languageLabel_->setAlignment(Qt::AlignCenter);
    languageLabel_->setNumberOfLines(1);
    checkmarkImageView_->setImage(Image::systemNamed(QStringLiteral("checkmark.circle.fill"), 16));
    checkmarkImageView_->setTintColor(SystemColor::systemBlue());
    checkmarkImageView_->setContentMode(ImageView::ContentMode::aspectFit);
    checkmarkImageView_->setVisible(false);
    applyLook();
}

void SubtitleGridCell::configure(const QString& title, bool isSelected) {
    languageLabel_->setText(title);
    marked_ = isSelected;
    applyLook();
    setNeedsLayout();
}

void SubtitleGridCell::prepareForReuse() {
    CollectionViewCell::prepareForReuse();
    configure(QString(), false);
}

void SubtitleGridCell::applyLook() {
    if (marked_) {
        contentView()->setBackgroundColor(SystemColor::systemBlue().withAlpha(0.15));
        contentView()->setBorder(1.5, SystemColor::systemBlue());
        languageLabel_->setTextColor(SystemColor::systemBlue());
    } else {
        contentView()->setBackgroundColor(SystemColor::systemGray6());
        contentView()->setBorder(1, SystemColor::separator());
        languageLabel_->setTextColor(SystemColor::label());
    }
    checkmarkImageView_->setVisible(marked_);
    layoutSubviews();
}

void SubtitleGridCell::layoutSubviews() {
    CollectionViewCell::layoutSubviews();
    const QRectF bounds = contentView()->bounds();
    const qreal available = qMax<qreal>(0, bounds.width() - 8);
    // The title shrinks to 80 % of its size, so long language names still fit four abreast; one still too wide
    // ("Português (Brasil)") takes a second line rather than losing its end.
    const Font::Weight weight = marked_ ? Font::Weight::semibold : Font::Weight::medium;
    languageLabel_->setNumberOfLines(1);
    languageLabel_->setFont(Font::system(13, weight));
    if (languageLabel_->sizeThatFits(-1).width() > available) {
        languageLabel_->setFont(Font::system(13 * 0.8, weight));
        if (languageLabel_->sizeThatFits(-1).width() > available)
            languageLabel_->setNumberOfLines(2);
    }
    const qreal height = languageLabel_->sizeThatFits(available).height();
    languageLabel_->setFrame(QRectF(4, (bounds.height() - height) / 2, available, height));
    checkmarkImageView_->setFrame(QRectF(bounds.width() - 4 - 16, 4, 16, 16));
}

} // namespace corvale
