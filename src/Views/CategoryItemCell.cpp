#include "Views/CategoryItemCell.h"

#include "Views/Base/UIColor.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"

#include <QFontMetricsF>

namespace corvale {

namespace {

constexpr qreal kItemCellHorizontalInset = 8;
constexpr qreal kItemCellVerticalInset = 4;

} // namespace

CategoryItemCell::CategoryItemCell(QWidget* parent)
    : CollectionViewCell(parent)
    , titleLabel_(new Label(contentView())) {
    contentView()->setCornerRadius(10);
    contentView()->setClipsToBounds(true);
    titleLabel_->setAlignment(Qt::AlignCenter);
    titleLabel_->setNumberOfLines(1);
    configure({}, false);
}

void CategoryItemCell::configure(const QString& name, bool selected) {
    selected_ = selected;
    titleLabel_->setText(name);
    setAccessibleName(name);
    if (selected) {
        titleLabel_->setTextColor(UIColor::appPrimary());
        contentView()->setBackgroundColor(UIColor::appPrimaryTint());
    } else {
        titleLabel_->setTextColor(SystemColor::label());
        contentView()->setBackgroundColor(DynamicColor(DynamicColor::white(0.95), QColor::fromRgbF(1, 1, 1, 0.12)));
    }
    fitFont();
}

void CategoryItemCell::fitFont() {
    const auto weight = selected_ ? Font::Weight::semibold : Font::Weight::medium;
    const qreal available = width() - 2 * kItemCellHorizontalInset;
    qreal size = fontSize;
    if (available > 0) {
        // Shrink in small steps until the name fits on its line, never below the minimum scale.
        while (size > fontSize * minimumScaleFactor &&
               QFontMetricsF(Font::system(size, weight)).horizontalAdvance(titleLabel_->text()) > available)
            size -= 0.5;
        size = qMax(size, fontSize * minimumScaleFactor);
    }
    titleLabel_->setFont(Font::system(size, weight));
}

void CategoryItemCell::layoutSubviews() {
    CollectionViewCell::layoutSubviews();
    titleLabel_->setFrame(QRectF(kItemCellHorizontalInset, kItemCellVerticalInset,
                                 qMax<qreal>(0, width() - 2 * kItemCellHorizontalInset),
                                 qMax<qreal>(0, height() - 2 * kItemCellVerticalInset)));
    fitFont();
}

} // namespace corvale
