/*
 * Picks a speaker symbol for the volume level and puts it in the image of the base indicator.
 * Setting the progress also refreshes the symbol.
 */
#include "Views/VolumeIndicatorView.h"

#include "platform/ui/ImageView.h"

namespace corvale {

VolumeIndicatorView::VolumeIndicatorView(QWidget* parent)
    : BaseProgressIndicatorView(parent) {
    applyGlassLook();
    updateIcon(1.0F);
}

QString VolumeIndicatorView::iconName(float level) {
    if (level == 0.0F) {
        return QStringLiteral("speaker.slash.fill");
    }
    // The bounds are exclusive: 0.33 already shows two waves and 0.66 three.
    if (level < 0.33F) {
        return QStringLiteral("speaker.wave.1.fill");
    }
    if (level < 0.66F) {
        return QStringLiteral("speaker.wave.2.fill");
    }
    return QStringLiteral("speaker.wave.3.fill");
}

void VolumeIndicatorView::setProgress(float level) {
    BaseProgressIndicatorView::setProgress(level);
    updateIcon(level);
}

void VolumeIndicatorView::updateIcon(float level) {
    const QString name = iconName(level);
    // A drag reports many levels within one band, so the image is set again only when the symbol
    // changes.
    if (name == iconName_) {
        return;
    }
    iconName_ = name;
    iconImageView_->setImage(Image::systemNamed(name, 40));
}

} // namespace corvale
