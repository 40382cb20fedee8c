#include "Views/BaseIndicatorView.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/SystemColor.h"

namespace corvale {

BaseIndicatorView::BaseIndicatorView(QWidget* parent)
    : View(parent) {
    setBackgroundColor(DynamicColor(QColor(0, 0, 0, 204)));
    setCornerRadius(10);
    setClipsToBounds(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    iconImageView_ = new ImageView(this);
    iconImageView_->setTintColor(SystemColor::white());
    iconImageView_->setContentMode(ImageView::ContentMode::aspectFit);
}

void BaseIndicatorView::layoutSubviews() {
    iconImageView_->setFrame(QRectF((bounds().width() - iconSize_) / 2, iconTop_, iconSize_, iconSize_));
}

} // namespace corvale
