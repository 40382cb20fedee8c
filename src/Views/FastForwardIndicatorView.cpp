#include "Views/FastForwardIndicatorView.h"

#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"

#include <QTimer>
#include <QVariantAnimation>

namespace corvale {

namespace {
constexpr qreal arrowAlpha = 0.3;

ImageView* makeArrow(QWidget* parent, qreal size) {
    auto* arrow = new ImageView(parent);
    arrow->setImage(Image::systemNamed(QStringLiteral("play.fill"), size));
    arrow->setTintColor(SystemColor::white());
    arrow->setContentMode(ImageView::ContentMode::aspectFit);
    arrow->setAlpha(arrowAlpha);
    return arrow;
}
} // namespace

QVariantAnimation* addPulseAnimation(View* view, int delayMs) {
    auto* animation = new QVariantAnimation(view);
    animation->setDuration(600);
    animation->setStartValue(0.2);
    animation->setKeyValueAt(0.5, 1.0);
    animation->setEndValue(0.2);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setLoopCount(-1);
    QObject::connect(animation, &QVariantAnimation::valueChanged, view,
                     [view](const QVariant& value) { view->setAlpha(value.toReal()); });
    if (delayMs <= 0) {
        animation->start();
    } else {
        QPointer<QVariantAnimation> guard(animation);
        QTimer::singleShot(delayMs, animation, [guard] {
            if (guard) {
                guard->start();
            }
        });
    }
    return animation;
}

FastForwardIndicatorView::FastForwardIndicatorView(QWidget* parent)
    : BaseIndicatorView(parent) {
    setObjectName(QStringLiteral("fastForwardIndicator"));
    speedLabel_ = new Label(this);
    speedLabel_->setText(QStringLiteral("2.0x"));
    speedLabel_->setTextColor(SystemColor::white());
    speedLabel_->setFont(Font::system(16, Font::Weight::semibold));
    firstArrow_ = makeArrow(this, 16);
    secondArrow_ = makeArrow(this, 18);
}

FastForwardIndicatorView::~FastForwardIndicatorView() = default;

QSize FastForwardIndicatorView::sizeHint() const {
    const QSizeF label = speedLabel_->sizeThatFits(-1);
    const qreal width = 14 + label.width() + 8 + 16 - 2 + 18 + 14;
    return QSizeF(width, std::max<qreal>(label.height(), 18) + 20).toSize();
}

void FastForwardIndicatorView::layoutSubviews() {
    const QSizeF label = speedLabel_->sizeThatFits(-1);
    const qreal midY = bounds().height() / 2;
    speedLabel_->setFrame(QRectF(14, midY - label.height() / 2, label.width(), label.height()));
    const qreal arrowsX = 14 + label.width() + 8;
    firstArrow_->setFrame(QRectF(arrowsX, midY - 8, 16, 16));
    secondArrow_->setFrame(QRectF(arrowsX + 16 - 2, midY - 9, 18, 18));
}

void FastForwardIndicatorView::startAnimating() {
    if (isAnimating_) {
        return;
    }
    isAnimating_ = true;
    pulses_ = {addPulseAnimation(firstArrow_, 0), addPulseAnimation(secondArrow_, 200)};
}

void FastForwardIndicatorView::stopAnimating() {
    if (!isAnimating_) {
        return;
    }
    isAnimating_ = false;
    for (const auto& pulse : std::as_const(pulses_)) {
        delete pulse.data();
    }
    pulses_.clear();
    firstArrow_->setAlpha(arrowAlpha);
    secondArrow_->setAlpha(arrowAlpha);
}

} // namespace corvale
