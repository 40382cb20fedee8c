#include "Views/BaseProgressIndicatorView.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/SystemColor.h"

#include <algorithm>
#include <cmath>

namespace corvale {

namespace {
constexpr qreal iconSize = 40;
constexpr qreal trackWidth = 78;
constexpr qreal trackHeight = 20;
constexpr qreal barWidth = 3;
constexpr qreal barHeight = 5;
constexpr qreal barPitch = 5;

DynamicColor dimBar() {
    return DynamicColor(QColor(255, 255, 255, 77));
}
} // namespace

BaseProgressIndicatorView::BaseProgressIndicatorView(QWidget* parent)
    : View(parent) {
    setBackgroundColor(DynamicColor(QColor(0, 0, 0, 204)));
    setCornerRadius(10);
    setClipsToBounds(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    iconImageView_ = new ImageView(this);
    iconImageView_->setTintColor(SystemColor::white());
    iconImageView_->setContentMode(ImageView::ContentMode::aspectFit);
    progressBackgroundView_ = new View(this);
    for (int i = 0; i < barCount; ++i) {
        auto* bar = new View(progressBackgroundView_);
        bar->setCornerRadius(barWidth / 2);
        bar->setBackgroundColor(dimBar());
        bar->setFrame(QRectF(i * barPitch, (trackHeight - barHeight) / 2, barWidth, barHeight));
        progressBars_ << bar;
    }
}

void BaseProgressIndicatorView::applyGlassLook() {
    setBackgroundColor(DynamicColor(QColor(28, 28, 30, 217)));
    setCornerRadius(20);
    setClipsToBounds(true);
    setBorder(0.5, DynamicColor(QColor(255, 255, 255, 46)));
}

void BaseProgressIndicatorView::setProgress(float level) {
    int lit = 0;
    if (std::isfinite(level) && level > 0) {
        lit = std::min(barCount, static_cast<int>(std::ceil(static_cast<double>(level) * barCount - 1e-9)));
    }
    lit_ = lit;
    for (int i = 0; i < progressBars_.size(); ++i) {
        progressBars_[i]->setBackgroundColor(i < lit ? SystemColor::white() : dimBar());
    }
}

void BaseProgressIndicatorView::layoutSubviews() {
    const qreal w = bounds().width();
    iconImageView_->setFrame(QRectF((w - iconSize) / 2, 20, iconSize, iconSize));
    progressBackgroundView_->setFrame(QRectF((w - trackWidth) / 2, 20 + iconSize + 20, trackWidth, trackHeight));
}

} // namespace corvale
