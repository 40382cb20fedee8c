/*
 * Builds the styled fields and buttons of an account form and computes the frames of the whole
 * form. The make functions only create and style a control under the given parent; layout() then
 * needs all seven pointers of Fields set, as it uses them unchecked. It keeps no state, so it can
 * run again whenever the bounds change.
 */
#include "Controllers/AccountForm.h"

#include "platform/core/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SystemColor.h"

#include <QGuiApplication>

namespace corvale::AccountForm {

TextField* makeIconTextField(QWidget* parent, const char* placeholderKey, const QString& symbol,
                             TextField::KeyboardType keyboard, bool secure) {
    auto* field = new TextField(parent);
    field->setPlaceholder(Localization::text(placeholderKey));
    field->setSecureTextEntry(secure);
    field->setKeyboardType(keyboard);
    field->setBackgroundColor(SystemColor::secondarySystemBackground());
    field->setBorder(1, SystemColor::separator());
    field->setCornerRadius(8);
    // The icon's side is picked once, from the application's layout direction at creation; a later
    // change of direction does not move it.
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    field->setSideIcon(Image::systemNamed(symbol, 20),
                       rightToLeft ? TextField::IconSide::trailing : TextField::IconSide::leading);
    return field;
}

Button* makeSendButton(QWidget* parent) {
    auto* button = new Button(parent);
    button->setTitle(Localization::text("authSend"));
    button->setTitleFont(Font::system(14, Font::Weight::medium));
    button->setTitleColor(QColor(Qt::white));
    button->setBackgroundColor(SystemColor::systemBlue());
    button->setCornerRadius(8);
    return button;
}

Button* makeSubmitButton(QWidget* parent, const QString& title) {
    auto* button = new Button(parent);
    button->setTitle(title);
    button->setTitleFont(Font::system(16, Font::Weight::semibold));
    button->setTitleColor(QColor(Qt::white));
    button->setBackgroundColor(SystemColor::systemBlue());
    button->setCornerRadius(12);
    return button;
}

void layout(const Fields& fields, const QRectF& bounds) {
    constexpr qreal fieldHeight = 44;
    // The submit button is placed from the bottom up and the scroll view takes what remains above
    // it: with bounds 0 to 700 the button spans 630 to 680 and the scroll view ends at 610. The
    // qMax calls keep sizes from going negative in tiny bounds.
    const QRectF submit(bounds.left() + 16, bounds.bottom() - 20 - 50, qMax<qreal>(0, bounds.width() - 32), 50);
    fields.submit->setFrame(submit);
    fields.scrollView->setFrame(
        QRectF(bounds.left(), bounds.top(), bounds.width(), qMax<qreal>(0, submit.top() - 20 - bounds.top())));
    const qreal width = qMax<qreal>(0, bounds.width() - 32);
    // From here on, positions count from the scroll view's content and not from bounds. The rows
    // start at 20, 80, 140 and 200, giving a content height of 264.
    qreal y = 20;
    fields.email->setFrame(QRectF(16, y, width, fieldHeight));
    y += fieldHeight + 16;
    // Code field and send button share one row: for a width of 358 the button starts at 294 and
    // the field is 270 wide, leaving a gap of 8.
    fields.sendCode->setFrame(QRectF(16 + width - 80, y, 80, fieldHeight));
    fields.code->setFrame(QRectF(16, y, qMax<qreal>(0, width - 80 - 8), fieldHeight));
    y += fieldHeight + 16;
    fields.password->setFrame(QRectF(16, y, width, fieldHeight));
    y += fieldHeight + 16;
    fields.confirmation->setFrame(QRectF(16, y, width, fieldHeight));
    y += fieldHeight;
    fields.scrollView->setContentSize(QSizeF(bounds.width(), y + 20));
}

} // namespace corvale::AccountForm
