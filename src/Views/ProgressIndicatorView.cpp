#include "Views/ProgressIndicatorView.h"

#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"

namespace corvale {

ProgressIndicatorView::ProgressIndicatorView(QWidget* parent)
    : BaseIndicatorView(parent) {
    iconSize_ = 30;
    iconTop_ = 15;
    timeLabel_ = new Label(this);
    timeLabel_->setTextColor(SystemColor::white());
    timeLabel_->setFont(Font::system(14, Font::Weight::medium));
    timeLabel_->setAlignment(Qt::AlignCenter);
    iconImageView_->setImage(Image::systemNamed(QStringLiteral("goforward.10"), 30));
}

void ProgressIndicatorView::update(const QString& currentTime, const QString& totalTime, bool forward) {
    if (forward != forward_ || iconImageView_->image().isNull()) {
        iconImageView_->setImage(
            Image::systemNamed(forward ? QStringLiteral("goforward.10") : QStringLiteral("gobackward.10"), 30));
    }
    forward_ = forward;
    timeLabel_->setText(currentTime + QStringLiteral(" / ") + totalTime);
}

void ProgressIndicatorView::layoutSubviews() {
    BaseIndicatorView::layoutSubviews();
    timeLabel_->setFrame(QRectF(10, 53, bounds().width() - 20, 20));
}

} // namespace corvale
