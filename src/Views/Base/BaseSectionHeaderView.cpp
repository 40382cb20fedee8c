#include "Views/Base/BaseSectionHeaderView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"

#include <QEvent>

namespace corvale {

BaseSectionHeaderView::BaseSectionHeaderView(QWidget* parent)
    : CollectionReusableView(parent)
    , titleLabel_(new Label(this))
    , actionButton_(new Button(this))
    , separatorView_(new View(this)) {
    titleLabel_->setFont(Font::system(14, Font::Weight::semibold));
    titleLabel_->setTextColor(SystemColor::secondaryLabel());
    actionButton_->setTitleFont(Font::system(13));
    actionButton_->setTitleColor(SystemColor::secondaryLabel());
    actionButton_->setContentInsets(QMarginsF());
    separatorView_->setBackgroundColor(SystemColor::separator());
    // A reused header shows, hides or retitles its button for another section: the title and the button share
    // the width anew each time, or the button keeps the width it had while hidden (none) and a tap on it is lost.
    actionButton_->installEventFilter(this);
    setupUI();
}

bool BaseSectionHeaderView::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) {
        setNeedsLayout();
    }
    return CollectionReusableView::event(event);
}

bool BaseSectionHeaderView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == actionButton_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        setNeedsLayout();
    }
    return CollectionReusableView::eventFilter(watched, event);
}

void BaseSectionHeaderView::setupUI() {
    connect(actionButton_, &Button::clicked, this, &BaseSectionHeaderView::handleActionTap);
    activeBottomInset_ = bottomInset;
    layoutSubviews();
}

void BaseSectionHeaderView::rebuildConstraints() {
    activeBottomInset_ = bottomInset;
    layoutSubviews();
}

void BaseSectionHeaderView::handleActionTap() {
    if (onActionTap) {
        onActionTap();
    }
}

void BaseSectionHeaderView::layoutSubviews() {
    const qreal w = width();
    const qreal h = height();
    const QSize buttonSize = actionButton_->sizeHint();
    const qreal buttonWidth = actionButton_->isHidden() ? 0 : buttonSize.width();
    const qreal buttonLeft = w - 16 - buttonWidth;
    actionButton_->setFrame(QRectF(buttonLeft, (h - buttonSize.height()) / 2, buttonWidth, buttonSize.height()));
    const qreal titleTop = 8;
    const qreal titleBottom = h + activeBottomInset_;
    titleLabel_->setFrame(
        QRectF(16, titleTop, qMax<qreal>(0, buttonLeft - 8 - 16), qMax<qreal>(0, titleBottom - titleTop)));
    separatorView_->setFrame(QRectF(0, h - 1, w, 1));
}

} // namespace corvale
