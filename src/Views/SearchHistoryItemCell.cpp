#include "Views/SearchHistoryItemCell.h"

#include "Views/SearchRowStyle.h"
#include "platform/core/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"

namespace corvale {

namespace {
constexpr qreal kHistoryIconSize = 20;
constexpr qreal kHistoryDeleteSize = 24;
} // namespace

SearchHistoryItemCell::SearchHistoryItemCell(QWidget* parent)
    : TableViewCell(parent)
    , containerView_(new View(contentView()))
    , iconView_(new ImageView(containerView_))
    , titleLabel_(new Label(containerView_))
    , deleteButton_(new Button(containerView_)) {
    setBackgroundColor(DynamicColor::clear());
    setSelectionStyle(SelectionStyle::none);
    containerView_->setCornerRadius(SearchRowStyle::cardRadius);
    containerView_->setBackgroundColor(SearchRowStyle::cardColor());
    iconView_->setImage(Image::systemNamed(QStringLiteral("clock")));
    iconView_->setTintColor(SystemColor::secondaryLabel());
    iconView_->setContentMode(ImageView::ContentMode::aspectFit);
    iconView_->setAccessibleName(Localization::text("searchHistory"));
    titleLabel_->setFont(Font::system(16));
    titleLabel_->setTextColor(SystemColor::label());
    deleteButton_->setImage(Image::systemNamed(QStringLiteral("xmark.circle.fill")));
    deleteButton_->setTintColor(SystemColor::secondaryLabel());
    deleteButton_->setContentInsets(QMarginsF());
    deleteButton_->setAccessibleName(Localization::text("commonDelete"));
    connect(deleteButton_, &Button::clicked, this, [this] { deleteButtonTapped(); });
    for (QWidget* w : {static_cast<QWidget*>(containerView_), static_cast<QWidget*>(iconView_),
                       static_cast<QWidget*>(titleLabel_), static_cast<QWidget*>(deleteButton_)}) {
        w->show();
    }
}

void SearchHistoryItemCell::configure(const QString& keyword) {
    titleLabel_->setText(keyword);
}

void SearchHistoryItemCell::prepareForReuse() {
    TableViewCell::prepareForReuse();
    deleteAction = nullptr;
    titleLabel_->setText(QString());
}

void SearchHistoryItemCell::deleteButtonTapped() {
    if (deleteAction) {
        // The action may reload the list and so reuse this row: run a copy.
        const auto action = deleteAction;
        action();
    }
}

void SearchHistoryItemCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const QRectF card = SearchRowStyle::cardFrame(contentView()->bounds());
    containerView_->setFrame(card);
    const qreal midY = card.height() / 2;
    iconView_->setFrame(QRectF(16, midY - kHistoryIconSize / 2, kHistoryIconSize, kHistoryIconSize));
    const qreal deleteLeft = card.width() - 16 - kHistoryDeleteSize;
    deleteButton_->setFrame(QRectF(deleteLeft, midY - kHistoryDeleteSize / 2, kHistoryDeleteSize, kHistoryDeleteSize));
    const qreal titleLeft = 16 + kHistoryIconSize + 12;
    const qreal titleHeight = titleLabel_->sizeThatFits(-1).height();
    titleLabel_->setFrame(
        QRectF(titleLeft, midY - titleHeight / 2, qMax<qreal>(0, deleteLeft - 12 - titleLeft), titleHeight));
}

} // namespace corvale
