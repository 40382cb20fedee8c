#include "Views/SubtitleGridCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"

#include <QFontMetricsF>

namespace corvale {

namespace {
constexpr qreal kGridNameFullSize = 13;
constexpr qreal kGridNameShrunkScale = 0.8;
constexpr qreal kGridNameSideInset = 4;
} // namespace

qreal SubtitleGridCell::nameFontSize(const QList<std::pair<QString, qreal>>& names) {
    // Measured in the widest weight a name is drawn in (the marked cell's), so a choice never changes the size.
    const QFontMetricsF metrics(Font::system(kGridNameFullSize, Font::Weight::semibold));
    for (const auto& [name, width] : names) {
        if (metrics.horizontalAdvance(name) > width) {
            return kGridNameFullSize * kGridNameShrunkScale;
        }
    }
    return kGridNameFullSize;
}

qreal SubtitleGridCell::nameWidth(qreal cellWidth) {
    return qMax<qreal>(0, cellWidth - 2 * kGridNameSideInset);
}

SubtitleGridCell::SubtitleGridCell(QWidget* parent)
    : CollectionViewCell(parent)
    , languageLabel_(new Label(contentView()))
    , checkmarkImageView_(new ImageView(contentView()))
    , nameFontSize_(kGridNameFullSize) {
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

void SubtitleGridCell::setNameFontSize(qreal size) {
    if (size != nameFontSize_) {
        nameFontSize_ = size;
        setNeedsLayout();
    }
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
    const qreal available = nameWidth(bounds.width());
    // One size for the whole grid (nameFontSize); a name too wide for one line at it takes a second rather than
    // losing its end ("Português (Brasil)").
    const Font::Weight weight = marked_ ? Font::Weight::semibold : Font::Weight::medium;
    languageLabel_->setFont(Font::system(nameFontSize_, weight));
    languageLabel_->setNumberOfLines(1);
    if (languageLabel_->sizeThatFits(-1).width() > available) {
        languageLabel_->setNumberOfLines(2);
    }
    const qreal height = languageLabel_->sizeThatFits(available).height();
    languageLabel_->setFrame(QRectF(kGridNameSideInset, (bounds.height() - height) / 2, available, height));
    checkmarkImageView_->setFrame(QRectF(bounds.width() - 4 - 16, 4, 16, 16));
}

} // namespace corvale
