#include "Views/BrightnessIndicatorView.h"

#include "platform/ui/ImageView.h"

namespace corvale {

BrightnessIndicatorView::BrightnessIndicatorView(QWidget* parent)
    : BaseProgressIndicatorView(parent) {
    applyGlassLook();
    iconImageView_->setImage(Image::systemNamed(QStringLiteral("sun.max.fill"), 40));
}

} // namespace corvale
