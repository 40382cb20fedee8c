#include "platform/ui/ProgressView.h"

#include "platform/ui/SystemColor.h"

#include <QPainter>

#include <cmath>

namespace corvale {

ProgressView::ProgressView(QWidget* parent)
    : View(parent)
    , tint_(SystemColor::systemBlue())
    , track_(SystemColor::systemGray5()) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ProgressView::setProgress(double progress) {
    // NaN reads as nothing done, so a bad report never paints a full bar.
    const double clamped = std::isnan(progress) ? 0.0 : std::clamp(progress, 0.0, 1.0);
    if (clamped == progress_)
        return;
    progress_ = clamped;
    update();
}

void ProgressView::setProgressTintColor(const DynamicColor& color) {
    tint_ = color;
    update();
}

void ProgressView::setTrackTintColor(const DynamicColor& color) {
    track_ = color;
    update();
}

void ProgressView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF bar(0, 0, width(), height());
    const qreal radius = bar.height() / 2;
    painter.setBrush(track_.resolved());
    painter.drawRoundedRect(bar, radius, radius);
    if (progress_ > 0) {
        // The done part grows from the leading edge: the right one when the interface reads right to left.
        const qreal done = bar.width() * progress_;
        const qreal left = isRightToLeft() ? bar.width() - done : 0;
        painter.setBrush(tint_.resolved());
        painter.drawRoundedRect(QRectF(left, 0, done, bar.height()), radius, radius);
    }
}

} // namespace corvale
