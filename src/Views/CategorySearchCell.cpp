#include "Views/CategorySearchCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"

#include <QKeyEvent>

namespace corvale {

namespace {

constexpr qreal kSearchIconSize = 17;

} // namespace

CategorySearchCell::CategorySearchCell(QWidget* parent)
    : CollectionViewCell(parent)
    , containerView_(new View(contentView()))
    , iconImageView_(new ImageView(containerView_))
    , placeholderLabel_(new Label(containerView_)) {
    containerView_->setBackgroundColor(SystemColor::secondarySystemGroupedBackground());
    containerView_->setCornerRadius(18);
    // The border keeps the separator colour of the moment the box is made.
    containerView_->setBorder(1, DynamicColor(SystemColor::separator().resolved()));
    iconImageView_->setImage(Image::systemNamed(QStringLiteral("magnifyingglass"), kSearchIconSize));
    iconImageView_->setTintColor(SystemColor::secondaryLabel());
    iconImageView_->setContentMode(ImageView::ContentMode::aspectFit);
    placeholderLabel_->setFont(Font::system(15));
    placeholderLabel_->setTextColor(SystemColor::secondaryLabel());
    placeholderLabel_->setNumberOfLines(1);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void CategorySearchCell::layoutSubviews() {
    CollectionViewCell::layoutSubviews();
    containerView_->setFrame(bounds());
    const qreal h = height();
    iconImageView_->setFrame(QRectF(12, (h - kSearchIconSize) / 2, kSearchIconSize, kSearchIconSize));
    const qreal labelX = 12 + kSearchIconSize + 10;
    placeholderLabel_->setFrame(QRectF(labelX, 0, qMax<qreal>(0, width() - labelX - 12), h));
}

void CategorySearchCell::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit activated();
        return;
    }
    CollectionViewCell::keyPressEvent(event);
}

} // namespace corvale
