#include "Views/Base/CardViewFactories.h"

#include "platform/ui/SystemColor.h"

namespace corvale {

View* makeShadowContainerView(qreal cornerRadius, qreal shadowOpacity) {
    auto* view = new View;
    view->setCornerRadius(cornerRadius);
    view->setShadow({QColor(Qt::black), QPointF(0, 2), 8, shadowOpacity});
    view->setClipsToBounds(false);
    return view;
}

ImageView* makeRoundedImageView(ImageView::ContentMode contentMode, qreal cornerRadius) {
    auto* view = new ImageView;
    view->setContentMode(contentMode);
    view->setClipsToBounds(true);
    view->setCornerRadius(cornerRadius);
    view->setBackgroundColor(SystemColor::systemGray5());
    return view;
}

} // namespace corvale
