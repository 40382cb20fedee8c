#include "Views/HistoryItemCell.h"

#include "Models/LocalHistoryVideo.h"
#include "Services/FeedResponse.h"
#include "Views/Base/CardViewFactories.h"
#include "Views/Base/OptimizedImageHelper.h"
#include "Views/Base/ShimmerLoadingView.h"
#include "platform/ui/Font.h"
#include "platform/ui/GradientLayer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"

#include <QGraphicsDropShadowEffect>

namespace corvale {

namespace {
constexpr qreal kHistoryTitleHeight = 32;
constexpr qreal kHistoryTitleGap = 6;
} // namespace

HistoryItemCell::HistoryItemCell(QWidget* parent)
    : BaseCollectionViewCell(parent) {}

void HistoryItemCell::setupUI() {
    containerView_ = makeShadowContainerView(cornerRadius, 0.1);
    containerView_->setParent(contentView());
    thumbnailImageView_ = makeRoundedImageView(ImageView::ContentMode::aspectFill, cornerRadius);
    thumbnailImageView_->setParent(containerView_);

    // The overlay is the thumbnail's lowest child: it darkens the picture and lies under the bar.
    gradientOverlay_ = new GradientLayer(thumbnailImageView_);
    gradientOverlay_->setColors({DynamicColor::clear(), DynamicColor(QColor::fromRgbF(0, 0, 0, 0.7))});
    gradientOverlay_->setLocations({0.6, 1.0});

    progressTrack_ = new View(thumbnailImageView_);
    progressTrack_->setBackgroundColor(DynamicColor(QColor::fromRgbF(1, 1, 1, 0.3)));
    progressTrack_->setCornerRadius(2);
    progressTrack_->setClipsToBounds(true);
    progressFill_ = new View(progressTrack_);
    progressFill_->setBackgroundColor(SystemColor::systemBlue());

    titleLabel_ = new Label(containerView_);
    titleLabel_->setFont(Font::system(13, Font::Weight::semibold));
    titleLabel_->setTextColor(SystemColor::white());
    titleLabel_->setNumberOfLines(2);
    titleLabel_->setAlignment(Qt::AlignCenter);
    auto* shadow = new QGraphicsDropShadowEffect(titleLabel_);
    shadow->setColor(QColor::fromRgbF(0, 0, 0, 0.8));
    shadow->setOffset(0, 1);
    shadow->setBlurRadius(3);
    titleLabel_->setGraphicsEffect(shadow);

    for (QWidget* w : {static_cast<QWidget*>(containerView_), static_cast<QWidget*>(thumbnailImageView_),
                       static_cast<QWidget*>(gradientOverlay_), static_cast<QWidget*>(progressTrack_),
                       static_cast<QWidget*>(progressFill_), static_cast<QWidget*>(titleLabel_)}) {
        w->show();
    }
}

void HistoryItemCell::layoutSubviews() {
    BaseCollectionViewCell::layoutSubviews();
    if (!containerView_) {
        return;
    }
    const QRectF bounds = contentView()->bounds();
    containerView_->setFrame(bounds);
    thumbnailImageView_->setFrame(bounds);
    gradientOverlay_->setFrame(thumbnailImageView_->bounds());
    const QRectF track(0, bounds.height() - progressHeight, bounds.width(), progressHeight);
    progressTrack_->setFrame(track);
    progressFill_->setFrame(QRectF(0, 0, track.width() * qBound(0.0f, progress_, 1.0f), progressHeight));
    titleLabel_->setFrame(
        QRectF(0, track.top() - kHistoryTitleGap - kHistoryTitleHeight, bounds.width(), kHistoryTitleHeight));
}

QRectF HistoryItemCell::progressFillFrame() const {
    return progressFill_ ? progressFill_->frame().translated(progressTrack_->frame().topLeft()) : QRectF();
}

void HistoryItemCell::setProgress(float progress) {
    progress_ = progress;
    if (progressFill_) {
        const QRectF track = progressTrack_->frame();
        progressFill_->setFrame(QRectF(0, 0, track.width() * qBound(0.0f, progress_, 1.0f), progressHeight));
    }
}

void HistoryItemCell::configure(const LocalHistoryVideo& entry) {
    titleLabel_->setText(QStringLiteral("  ") + entry.title + QStringLiteral("  "));
    setAccessibleName(entry.title);
    setProgress(float(entry.watchProgress));
    thumbnailImageView_->setAccessibleName(entry.title);
    // Only web addresses are fetched; anything else shows the empty-picture symbol.
    if (entry.thumbnail.isEmpty() || !FeedResponse::isWebURL(entry.thumbnail)) {
        thumbnailImageView_->cancelImageLoad();
        thumbnailImageView_->setTintColor(SystemColor::systemGray3());
        thumbnailImageView_->setImage(Image::systemNamed(QStringLiteral("photo.fill")));
        return;
    }
    OptimizedImageHelper::loadImage(thumbnailImageView_, entry.thumbnail);
}

void HistoryItemCell::prepareForReuse() {
    BaseCollectionViewCell::prepareForReuse();
    thumbnailImageView_->cancelImageLoad();
    hideShimmer(thumbnailImageView_);
    thumbnailImageView_->setImage(Image());
    titleLabel_->setText(QString());
    setProgress(0);
}

} // namespace corvale
