#include "App/TabPlaceholderViewController.h"

#include "platform/core/Localization.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"

namespace corvale {

TabPlaceholderViewController::TabPlaceholderViewController(const QString& titleKey, const QString& symbolName,
                                                           QWidget* parent)
    : ViewController(parent)
    , titleKey_(titleKey)
    , symbolName_(symbolName) {}

void TabPlaceholderViewController::viewDidLoad() {
    setBackgroundColor(SystemColor::systemBackground());
    setTitle(Localization::text(titleKey_));

    iconView_ = new ImageView(this);
    iconView_->setImage(Image::systemNamed(symbolName_, 56));
    iconView_->setContentMode(ImageView::ContentMode::aspectFit);
    iconView_->setTintColor(SystemColor::tertiaryLabel());

    titleLabel_ = new Label(this);
    titleLabel_->setText(Localization::text(titleKey_));
    titleLabel_->setFont(Font::system(20, Font::Weight::semibold));
    titleLabel_->setTextColor(SystemColor::label());
    titleLabel_->setAlignment(Qt::AlignHCenter);

    messageLabel_ = new Label(this);
    messageLabel_->setText(Localization::text("tabComingSoon"));
    messageLabel_->setFont(Font::system(15));
    messageLabel_->setTextColor(SystemColor::secondaryLabel());
    messageLabel_->setAlignment(Qt::AlignHCenter);
    messageLabel_->setNumberOfLines(0);
}

void TabPlaceholderViewController::viewDidLayoutSubviews() {
    if (!iconView_)
        return;
    const qreal width = bounds().width();
    const qreal textWidth = qMax<qreal>(0, width - 64);
    const qreal titleHeight = titleLabel_->sizeThatFits(textWidth).height();
    const qreal messageHeight = messageLabel_->sizeThatFits(textWidth).height();
    const qreal total = 72 + 20 + titleHeight + 8 + messageHeight;
    qreal y = (bounds().height() - total) / 2;
    iconView_->setFrame(QRectF((width - 72) / 2, y, 72, 72));
    y += 72 + 20;
    titleLabel_->setFrame(QRectF(32, y, textWidth, titleHeight));
    y += titleHeight + 8;
    messageLabel_->setFrame(QRectF(32, y, textWidth, messageHeight));
}

} // namespace corvale
