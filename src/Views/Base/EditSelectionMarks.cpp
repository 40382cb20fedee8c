#include "Views/Base/EditSelectionMarks.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/SystemColor.h"

namespace corvale {

EditSelectionMarks::EditSelectionMarks(QWidget* parent, qreal cornerRadius)
    : overlay_(new View(parent))
    , checkmark_(new ImageView(parent)) {
    overlay_->setCornerRadius(cornerRadius);
    overlay_->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay_->hide();
    checkmark_->setBackgroundColor(SystemColor::systemBackground());
    checkmark_->setCornerRadius(12);
    checkmark_->setContentMode(ImageView::ContentMode::aspectFit);
    checkmark_->setAttribute(Qt::WA_TransparentForMouseEvents);
    checkmark_->hide();
}

void EditSelectionMarks::apply(bool editing, bool selected) {
    selected_ = editing && selected;
    overlay_->setVisible(editing);
    checkmark_->setVisible(editing);
    if (!editing) {
        overlay_->setBorder(1.5, SystemColor::systemGray3());
        overlay_->setBackgroundColor(SystemColor::clear());
        return;
    }
    if (selected) {
        QColor fill = SystemColor::systemBlue().resolved();
        fill.setAlphaF(0.1);
        overlay_->setBorder(2, SystemColor::systemBlue());
        overlay_->setBackgroundColor(DynamicColor(fill));
        checkmark_->setImage(Image::systemNamed(QStringLiteral("checkmark.circle.fill")));
        checkmark_->setTintColor(SystemColor::systemBlue());
    } else {
        overlay_->setBorder(1.5, SystemColor::systemGray3());
        overlay_->setBackgroundColor(SystemColor::clear());
        checkmark_->setImage(Image::systemNamed(QStringLiteral("circle")));
        checkmark_->setTintColor(SystemColor::systemGray3());
    }
    overlay_->raise();
    checkmark_->raise();
}

void EditSelectionMarks::place(const QRectF& card, qreal inset) {
    overlay_->setFrame(card);
    checkmark_->setFrame(QRectF(card.right() - inset - 24, card.top() + inset, 24, 24));
}

} // namespace corvale
