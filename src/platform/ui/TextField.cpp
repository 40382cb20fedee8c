/*
 * Wraps a frameless QLineEdit, which holds the text, echo mode and read-only state, so there is no
 * second copy to keep in step. Its signals are passed on as the field's own, while an event filter
 * on it turns focus changes into editing signals and takes Return when someone listens. Setters
 * that affect geometry store their value and run layoutSubviews(); colour changes go through
 * applyPalette().
 */
#include "platform/ui/TextField.h"

#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/SystemColor.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPalette>

namespace corvale {

TextField::TextField(QWidget* parent)
    : View(parent)
    , edit_(new QLineEdit(this))
    , textColor_(SystemColor::label()) {
    edit_->setFrame(false);
    edit_->setAttribute(Qt::WA_MacShowFocusRect, false);
    edit_->setFont(Font::system(16));
    edit_->installEventFilter(this);
    // Focus given to the field lands in the editor, which is the widget that takes the typing.
    setFocusProxy(edit_);
    connect(edit_, &QLineEdit::textChanged, this, &TextField::textChanged);
    connect(edit_, &QLineEdit::returnPressed, this, &TextField::returnPressed);
    applyPalette();
}

QString TextField::text() const {
    return edit_->text();
}

void TextField::setText(const QString& text) {
    // The editor reports changes made by code as well as by typing, so a new text here also emits
    // textChanged.
    edit_->setText(text);
}

void TextField::setPlaceholder(const QString& placeholder) {
    edit_->setPlaceholderText(placeholder);
    // Both widgets carry the name because focus sits on the inner editor while the field is the
    // outer one.
    edit_->setAccessibleName(placeholder);
    setAccessibleName(placeholder);
}

QString TextField::placeholder() const {
    return edit_->placeholderText();
}

void TextField::setSecureTextEntry(bool secure) {
    edit_->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
}

bool TextField::isSecureTextEntry() const {
    return edit_->echoMode() == QLineEdit::Password;
}

void TextField::setKeyboardType(KeyboardType type) {
    keyboard_ = type;
    Qt::InputMethodHints hints = Qt::ImhNoAutoUppercase;
    if (type == KeyboardType::emailAddress)
        hints |= Qt::ImhEmailCharactersOnly | Qt::ImhNoPredictiveText;
    else if (type == KeyboardType::numberPad)
        hints |= Qt::ImhDigitsOnly;
    // setInputMethodHints() replaces the whole set, so a secure field's hidden-text and
    // sensitive-data hints have to be put in again here.
    if (isSecureTextEntry())
        hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData;
    edit_->setInputMethodHints(hints);
}

void TextField::setFont(const QFont& font) {
    edit_->setFont(font);
}

void TextField::setTextColor(const DynamicColor& color) {
    textColor_ = color;
    applyPalette();
}

void TextField::setLeadingPadding(qreal points) {
    leading_ = points;
    layoutSubviews();
}

void TextField::setSideIcon(const Image& icon, IconSide side, qreal sideWidth, qreal iconSize, qreal outerInset) {
    // The icon view is made once, as a child of the field, and reused; later calls only change its
    // image and measures.
    if (!icon_) {
        icon_ = new ImageView(this);
        icon_->setContentMode(ImageView::ContentMode::center);
        icon_->setTintColor(SystemColor::systemGray());
    }
    icon_->setImage(icon);
    // The name is copied at this moment, so the placeholder has to be set before the icon.
    icon_->setAccessibleName(edit_->placeholderText());
    iconSide_ = side;
    sideWidth_ = sideWidth;
    iconSize_ = iconSize;
    outerInset_ = outerInset;
    layoutSubviews();
}

void TextField::setEditable(bool editable) {
    edit_->setReadOnly(!editable);
    // Read-only alone would still let the editor take focus; disabling it prevents that too.
    edit_->setEnabled(editable);
    setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
}

bool TextField::isEditable() const {
    return edit_->isEnabled() && !edit_->isReadOnly();
}

bool TextField::isEditing() const {
    return edit_->hasFocus();
}

void TextField::becomeFirstResponder() {
    edit_->setFocus(Qt::OtherFocusReason);
}

void TextField::resignFirstResponder() {
    if (edit_->hasFocus())
        edit_->clearFocus();
}

void TextField::layoutSubviews() {
    const QRectF b = bounds();
    qreal left = leading_;
    // With the defaults a field 300 wide has its text from 12 to 292. A leading icon replaces the
    // left padding: icon at 12 to 32, text from 44 to 292. A trailing icon replaces the right
    // margin: icon at 268 to 288, text from 12 to 256.
    qreal right = 8;
    if (icon_) {
        const qreal iconX = iconSide_ == IconSide::leading ? outerInset_ : b.width() - outerInset_ - iconSize_;
        icon_->setFrame(QRectF(iconX, (b.height() - iconSize_) / 2, iconSize_, iconSize_));
        if (iconSide_ == IconSide::leading)
            left = sideWidth_;
        else
            right = sideWidth_;
    }
    // In a field narrower than its two margins the editor's width stops at 0.
    edit_->setGeometry(pixelAligned(QRectF(left, 0, qMax<qreal>(0, b.width() - left - right), b.height())));
}

// Runs before the editor handles the event. Returning true keeps the event from it; focus events
// are only reported and still reach it.
bool TextField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // A line edit answers Return and then lets the key go on to the window, where it would press the
            // default of whatever the answer put in front (an alert would close before it was seen). A field
            // whose Return does something keeps the key.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
                isSignalConnected(QMetaMethod::fromSignal(&TextField::returnPressed))) {
                // The editor never sees this key and so does not emit its own returnPressed;
                // emitting here keeps it to one signal for each key press.
                emit returnPressed();
                return true;
            }
        }
        if (event->type() == QEvent::FocusIn)
            emit editingDidBegin();
        else if (event->type() == QEvent::FocusOut)
            emit editingDidEnd();
    }
    return View::eventFilter(watched, event);
}

void TextField::changeEvent(QEvent* event) {
    View::changeEvent(event);
    // The palette holds colours already resolved, so they have to be resolved again when the
    // appearance changes. Only the editor's palette is set, so this does not trigger itself.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        applyPalette();
}

void TextField::applyPalette() {
    QPalette palette = edit_->palette();
    // A transparent base lets the background and rounded corners drawn by the View show through.
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, textColor_.resolved());
    palette.setColor(QPalette::PlaceholderText, SystemColor::tertiaryLabel().resolved());
    // A field turned off by setEditable() keeps its normal text colour instead of the greyed one.
    palette.setColor(QPalette::Disabled, QPalette::Text, textColor_.resolved());
    edit_->setPalette(palette);
    edit_->setAutoFillBackground(false);
}

} // namespace corvale
