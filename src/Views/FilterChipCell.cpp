#include "Views/FilterChipCell.h"

#include "Views/Base/UIColor.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"

#include <QFontMetricsF>

#include <cmath>

namespace corvale {

namespace {

constexpr qreal kChipHorizontalPadding = 16;
constexpr qreal kChipVerticalPadding = 6;

QFont chipFont() {
    return Font::system(14, Font::Weight::medium);
}

} // namespace

FilterChipCell::FilterChipCell(QWidget* parent)
    : CollectionViewCell(parent)
    , titleLabel_(new Label(contentView())) {
    titleLabel_->setFont(chipFont());
    titleLabel_->setNumberOfLines(1);
    titleLabel_->setAlignment(Qt::AlignCenter);
    contentView()->setCornerRadius(chipHeight / 2);
    contentView()->setClipsToBounds(true);
    configure({}, false, false);
}

void FilterChipCell::configure(const QString& title, bool selected, bool action) {
    titleLabel_->setText(title);
    setAccessibleName(title);
    if (selected) {
        titleLabel_->setTextColor(SystemColor::white());
        contentView()->setBackgroundColor(UIColor::appPrimary());
        contentView()->setShadow(View::Shadow{UIColor::appPrimary().light, QPointF(0, 2), 4, 0.3});
    } else if (action) {
        titleLabel_->setTextColor(UIColor::appPrimary());
        contentView()->setBackgroundColor(UIColor::appPrimary().withAlpha(0.1));
        contentView()->setShadow(View::Shadow{QColor(0, 0, 0, 0), QPointF(0, 0), 0, 0});
    } else {
        titleLabel_->setTextColor(SystemColor::label());
        contentView()->setBackgroundColor(SystemColor::secondarySystemGroupedBackground());
        contentView()->setShadow(View::Shadow{QColor(0, 0, 0, 0), QPointF(0, 0), 0, 0});
    }
}

void FilterChipCell::prepareForReuse() {
    CollectionViewCell::prepareForReuse();
    titleLabel_->setText({});
}

QSizeF FilterChipCell::sizeForTitle(const QString& title) {
    const qreal textWidth = std::ceil(QFontMetricsF(chipFont()).horizontalAdvance(title));
    return {textWidth + 2 * kChipHorizontalPadding, chipHeight};
}

void FilterChipCell::layoutSubviews() {
    CollectionViewCell::layoutSubviews();
    titleLabel_->setFrame(QRectF(kChipHorizontalPadding, kChipVerticalPadding,
                                 qMax<qreal>(0, width() - 2 * kChipHorizontalPadding),
                                 qMax<qreal>(0, height() - 2 * kChipVerticalPadding)));
}

} // namespace corvale
