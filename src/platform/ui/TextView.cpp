/*
 * Wraps a frameless QPlainTextEdit that owns the text and does the scrolling. Its change signal is
 * passed on with the full text, and an event filter reports focus changes as the start and end of
 * editing. The inset and the text colour are stored here and applied by layoutSubviews() and
 * applyPalette().
 */
#include "platform/ui/TextView.h"

#include "platform/ui/Font.h"
#include "platform/ui/SystemColor.h"

#include <QEvent>
#include <QPlainTextEdit>

namespace corvale {

TextView::TextView(QWidget* parent)
    : View(parent)
    , edit_(new QPlainTextEdit(this))
    , textColor_(SystemColor::label()) {
    edit_->setFrameShape(QFrame::NoFrame);
    edit_->setFont(Font::system(16));
    // Tab moves on to the next widget instead of typing a tab character.
    edit_->setTabChangesFocus(true);
    edit_->viewport()->setAutoFillBackground(false);
    edit_->installEventFilter(this);
    setFocusProxy(edit_);
    // The editor's signal carries no text, so it is read out on each change.
    connect(edit_, &QPlainTextEdit::textChanged, this, [this] { emit textChanged(edit_->toPlainText()); });
    applyPalette();
}

QString TextView::text() const {
    return edit_->toPlainText();
}

void TextView::setText(const QString& text) {
    // setPlainText() resets the cursor and the undo history and signals a change, so an owner that
    // writes back the text it was just told about must not get that far.
    if (edit_->toPlainText() != text)
        edit_->setPlainText(text);
}

void TextView::setFont(const QFont& font) {
    edit_->setFont(font);
}

void TextView::setTextColor(const DynamicColor& color) {
    textColor_ = color;
    applyPalette();
}

void TextView::setTextContainerInset(qreal inset) {
    inset_ = inset;
    layoutSubviews();
}

bool TextView::isEditing() const {
    return edit_->hasFocus();
}

void TextView::becomeFirstResponder() {
    edit_->setFocus(Qt::OtherFocusReason);
}

void TextView::resignFirstResponder() {
    if (edit_->hasFocus())
        edit_->clearFocus();
}

void TextView::layoutSubviews() {
    // The inset comes off all four sides: at 8, a view 200 wide leaves 184 for the editor.
    edit_->setGeometry(pixelAligned(bounds().adjusted(inset_, inset_, -inset_, -inset_)));
}

bool TextView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_) {
        if (event->type() == QEvent::FocusIn)
            emit editingDidBegin();
        else if (event->type() == QEvent::FocusOut)
            emit editingDidEnd();
    }
    return View::eventFilter(watched, event);
}

void TextView::applyPalette() {
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, textColor_.resolved());
    edit_->setPalette(palette);
}

} // namespace corvale
