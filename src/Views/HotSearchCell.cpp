#include "Views/HotSearchCell.h"

#include "Views/Base/UIColor.h"
#include "Views/SearchRowStyle.h"
#include "platform/ui/Font.h"
#include "platform/ui/GradientLayer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"

namespace corvale {

namespace {
constexpr qreal kHotRankSize = 28;
constexpr qreal kHotIconSize = 18;
} // namespace

HotSearchCell::HotSearchCell(QWidget* parent)
    : TableViewCell(parent)
    , containerView_(new View(contentView()))
    , rankContainerView_(new View(containerView_))
    , rankLabel_(new Label(rankContainerView_))
    , titleLabel_(new Label(containerView_))
    , hotIcon_(new ImageView(containerView_)) {
    setBackgroundColor(DynamicColor::clear());
    setSelectionStyle(SelectionStyle::none);
    containerView_->setCornerRadius(SearchRowStyle::cardRadius);
    containerView_->setBackgroundColor(SearchRowStyle::cardColor());
    rankContainerView_->setClipsToBounds(true);
    rankContainerView_->setCornerRadius(kHotRankSize / 2);
    rankContainerView_->setBackgroundColor(UIColor::appPrimaryTint());
    rankLabel_->setFont(Font::system(16, Font::Weight::bold));
    rankLabel_->setTextColor(UIColor::appPrimary());
    rankLabel_->setAlignment(Qt::AlignCenter);
    hotIcon_->setImage(Image::systemNamed(QStringLiteral("flame.fill")));
    hotIcon_->setTintColor(SystemColor::systemOrange());
    hotIcon_->setContentMode(ImageView::ContentMode::aspectFit);
    hotIcon_->setAccessibleName(QStringLiteral("Hot"));
    titleLabel_->setFont(Font::system(16));
    titleLabel_->setTextColor(SystemColor::label());
    titleLabel_->setNumberOfLines(2);
    for (QWidget* w :
         {static_cast<QWidget*>(containerView_), static_cast<QWidget*>(rankContainerView_),
          static_cast<QWidget*>(rankLabel_), static_cast<QWidget*>(titleLabel_), static_cast<QWidget*>(hotIcon_)}) {
        w->show();
    }
}

void HotSearchCell::configure(int rank, const QString& keyword) {
    currentRank_ = rank;
    rankLabel_->setText(QString::number(rank));
    titleLabel_->setText(keyword);
    updateRankStyle();
    layoutSubviews();
}

void HotSearchCell::updateRankStyle() {
    delete rankLabelGradientLayer_;
    rankLabelGradientLayer_ = nullptr;
    if (currentRank_ > 3) {
        rankLabel_->setTextColor(UIColor::appPrimary());
        rankContainerView_->setBackgroundColor(UIColor::appPrimaryTint());
    } else {
        rankLabel_->setTextColor(SystemColor::white());
        rankContainerView_->setBackgroundColor(DynamicColor::clear());
        applyRankGradient();
    }
}

void HotSearchCell::applyRankGradient() {
    if (currentRank_ < 1 || currentRank_ > 3) {
        return;
    }
    delete rankLabelGradientLayer_;
    rankLabelGradientLayer_ = new GradientLayer(rankContainerView_);
    rankLabelGradientLayer_->setColors(
        {DynamicColor(QColor::fromRgbF(1, 0.84, 0, 0.4)), DynamicColor(QColor::fromRgbF(1, 0.65, 0, 0.4))});
    rankLabelGradientLayer_->setStartPoint(QPointF(0, 0));
    rankLabelGradientLayer_->setEndPoint(QPointF(1, 1));
    rankLabelGradientLayer_->setFrame(rankContainerView_->bounds());
    rankLabelGradientLayer_->lower();
    rankLabelGradientLayer_->show();
}

void HotSearchCell::prepareForReuse() {
    TableViewCell::prepareForReuse();
    delete rankLabelGradientLayer_;
    rankLabelGradientLayer_ = nullptr;
    currentRank_ = 0;
}

void HotSearchCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const QRectF card = SearchRowStyle::cardFrame(contentView()->bounds());
    containerView_->setFrame(card);
    const qreal midY = card.height() / 2;
    rankContainerView_->setFrame(QRectF(16, midY - kHotRankSize / 2, kHotRankSize, kHotRankSize));
    rankLabel_->setFrame(rankContainerView_->bounds());
    if (rankLabelGradientLayer_) {
        rankLabelGradientLayer_->setFrame(rankContainerView_->bounds());
    }
    const qreal iconLeft = 16 + kHotRankSize + 12;
    hotIcon_->setFrame(QRectF(iconLeft, midY - kHotIconSize / 2, kHotIconSize, kHotIconSize));
    const qreal titleLeft = iconLeft + kHotIconSize + 8;
    const qreal titleWidth = qMax<qreal>(0, card.width() - titleLeft - 16);
    const qreal titleHeight = qMin(titleLabel_->sizeThatFits(titleWidth).height(), card.height());
    titleLabel_->setFrame(QRectF(titleLeft, midY - titleHeight / 2, titleWidth, titleHeight));
}

} // namespace corvale
