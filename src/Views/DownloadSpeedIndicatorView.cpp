#include "Views/DownloadSpeedIndicatorView.h"

#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"

#include <QFontMetricsF>
#include <QVariantAnimation>

#include <cmath>

namespace corvale {

DownloadSpeedIndicatorView::DownloadSpeedIndicatorView(QWidget* parent)
    : View(parent) {
    setClipsToBounds(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    loadingIndicator_ = new ActivityIndicatorView(ActivityIndicatorView::Style::medium, this);
    loadingIndicator_->setColor(SystemColor::white());
    loadingIndicator_->setHidesWhenStopped(false);
    speedLabel_ = new Label(this);
    speedLabel_->setText(QStringLiteral("0 KB/s"));
    speedLabel_->setTextColor(SystemColor::white());
    speedLabel_->setFont(Font::system(12, Font::Weight::semibold));
    speedLabel_->setAlignment(Qt::AlignCenter);
}

QString DownloadSpeedIndicatorView::speedText(double megabitsPerSecond) {
    if (!(megabitsPerSecond > 0) || !std::isfinite(megabitsPerSecond)) {
        return QStringLiteral("-- KB/s");
    }
    const double kilobytes = megabitsPerSecond * 125;
    if (kilobytes >= 1000) {
        return QString::asprintf("%.1f MB/s", kilobytes / 1000);
    }
    return QString::asprintf("%.0f KB/s", kilobytes);
}

void DownloadSpeedIndicatorView::updateSpeed(double megabitsPerSecond) {
    speedLabel_->setText(speedText(megabitsPerSecond));
    fitSpeedFont();
}

void DownloadSpeedIndicatorView::fitSpeedFont() {
    // A speed wider than the badge shrinks to fit, down to four fifths of the font's size.
    constexpr qreal size = 12;
    const qreal natural =
        QFontMetricsF(Font::system(size, Font::Weight::semibold)).horizontalAdvance(speedLabel_->text());
    const qreal available = speedLabel_->frame().width();
    const qreal fitted = natural > available && available > 0 ? qMax(size * 0.8, size * available / natural) : size;
    speedLabel_->setFont(Font::system(fitted, Font::Weight::semibold));
}

void DownloadSpeedIndicatorView::startAnimating() {
    if (isAnimating_) {
        return;
    }
    isAnimating_ = true;
    loadingIndicator_->startAnimating();
    auto* pulse = new QVariantAnimation(this);
    // One second up to full and one back: the cycle takes two.
    pulse->setDuration(2000);
    pulse->setStartValue(0.6);
    pulse->setKeyValueAt(0.5, 1.0);
    pulse->setEndValue(0.6);
    pulse->setLoopCount(-1);
    connect(pulse, &QVariantAnimation::valueChanged, speedLabel_,
            [label = speedLabel_](const QVariant& value) { label->setAlpha(value.toReal()); });
    pulse->start();
    pulse_ = pulse;
}

void DownloadSpeedIndicatorView::stopAnimating() {
    if (!isAnimating_) {
        return;
    }
    isAnimating_ = false;
    loadingIndicator_->stopAnimating();
    delete pulse_.data();
    speedLabel_->setAlpha(1);
}

void DownloadSpeedIndicatorView::layoutSubviews() {
    const qreal w = bounds().width();
    loadingIndicator_->setFrame(QRectF((w - 12) / 2, 0, 12, 12));
    speedLabel_->setFrame(QRectF(0, 18, w, std::max<qreal>(0, bounds().height() - 18)));
    fitSpeedFont();
}

} // namespace corvale
