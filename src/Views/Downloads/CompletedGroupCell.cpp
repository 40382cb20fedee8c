#include "Views/Downloads/CompletedGroupCell.h"

#include "platform/core/Localization.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"

namespace corvale {

CompletedGroupCell::CompletedGroupCell(QWidget* parent)
    : BaseDownloadCell(parent) {
    setObjectName(QStringLiteral("completedGroupCell"));
}

void CompletedGroupCell::setupSubviews() {
    QColor badge = SystemColor::systemBlue().resolved();
    badge.setAlphaF(0.1);
    episodeCountBadge_ = new View(containerView());
    episodeCountBadge_->setBackgroundColor(DynamicColor(badge));
    episodeCountBadge_->setCornerRadius(10);
    episodeCountLabel_ = new Label(episodeCountBadge_);
    episodeCountLabel_->setFont(Font::system(12, Font::Weight::medium));
    episodeCountLabel_->setTextColor(SystemColor::systemBlue());
    episodeCountLabel_->setAlignment(Qt::AlignCenter);
    arrowImageView_ = new ImageView(containerView());
    arrowImageView_->setImage(Image::systemNamed(QStringLiteral("chevron.forward")));
    arrowImageView_->setTintColor(SystemColor::systemGray());
    arrowImageView_->setContentMode(ImageView::ContentMode::aspectFit);
}

void CompletedGroupCell::layoutCard(const QRectF& card) {
    const qreal left = 12 + 92 + 12;
    const QRectF cover = coverImageView()->frame();
    const QRectF arrow(card.width() - 12 - 12, (card.height() - 18) / 2, 12, 18);
    arrowImageView_->setFrame(arrow);
    const qreal right = isEditingMode() ? card.width() - 12 : arrow.left() - 8;
    const qreal width = qMax<qreal>(0, right - left);
    const qreal titleHeight = titleLabel()->sizeThatFits(width).height();
    titleLabel()->setFrame(QRectF(left, cover.top(), width, titleHeight));
    const qreal detailWidth = qMin(width, detailLabel()->sizeThatFits(width).width() + 1);
    const QRectF detail(left, cover.bottom() - 17, detailWidth, 17);
    detailLabel()->setFrame(detail);
    const qreal badgeWidth =
        qMin(episodeCountLabel_->sizeThatFits(200).width() + 16, qMax<qreal>(0, right - detail.right() - 8));
    episodeCountBadge_->setFrame(QRectF(detail.right() + 8, detail.center().y() - 10, badgeWidth, 20));
    episodeCountLabel_->setFrame(QRectF(8, 0, qMax<qreal>(0, badgeWidth - 16), 20));
}

void CompletedGroupCell::configure(const DownloadGroup& group, bool isLast, bool isEditing) {
    titleLabel()->setText(group.videoTitle);
    qint64 total = 0;
    for (const auto& episode : group.episodes)
        total += episode.fileSize;
    detailLabel()->setText(sizeText(total));
    episodeCountLabel_->setText(Localization::text("videoDetailEpisodeCount", int(group.completedEpisodeCount())));
    episodeCountBadge_->show();
    separatorView()->setHidden(isLast);
    loadCover(group.coverImageURL);
    arrowImageView_->setHidden(isEditing);
    setEditingMode(isEditing);
    layoutSubviews();
}

void CompletedGroupCell::prepareForReuse() {
    BaseDownloadCell::prepareForReuse();
    episodeCountLabel_->setText(QString());
    episodeCountBadge_->show();
    setSelected(false);
}

} // namespace corvale
