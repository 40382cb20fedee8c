/*
 * Shows a title, a message and a list of actions as a centred alert or a bottom sheet. Actions are
 * kept in actions_, and build() turns them into views whose buttons_ share the same indices; the
 * layout methods then place those views for the current window size. Clicks, keys and a click
 * outside a sheet all end in tapAction(), which accepts one choice, dismisses the controller and
 * then runs the action's handler. Adding an action after the view has loaded rebuilds the cards.
 */
#include "platform/ui/AlertController.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SystemColor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace corvale {

namespace {

constexpr qreal kAlertWidth = 270;
constexpr qreal kAlertButtonHeight = 44;
constexpr qreal kSheetRowHeight = 57;
constexpr qreal kSheetMargin = 8;
constexpr qreal kAlertMargin = 24;

DynamicColor cardColor() {
    return {QColor(242, 242, 242, 250), QColor(44, 44, 46, 250)};
}

// Stops at the nearest enclosing scroll view; a row with none above it, such as a sheet's separate
// cancel row, is left where it is.
void revealInScrollView(QWidget* widget) {
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* scroll = qobject_cast<ScrollView*>(parent)) {
            scroll->scrollRectToVisible(scroll->contentRect(widget));
            return;
        }
    }
}

// An action row that can show a check mark on its right.
class ActionButton final : public Button {
public:
    using Button::Button;
    bool checked = false;

protected:
    // Tab walks the rows: a row scrolled out of a long list comes into view when it takes the focus.
    void focusInEvent(QFocusEvent* event) override {
        Button::focusInEvent(event);
        revealInScrollView(this);
    }
    void paintEvent(QPaintEvent* event) override {
        Button::paintEvent(event);
        if (!checked) {
            return;
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The mark is a 20 by 20 square that ends 20 short of the right edge: in a row 270 wide
        // and 44 high it covers x 230 to 250 and y 12 to 32.
        Image::systemNamed(QStringLiteral("checkmark"), 18, Font::Weight::semibold)
            .draw(painter, QRectF(width() - 40, (height() - 20) / 2, 20, 20), tintColor().resolved());
    }
};

} // namespace

AlertController::AlertController(const QString& title, const QString& message, Style style, QWidget* parent)
    : ViewController(parent)
    , alertTitle_(title)
    , message_(message)
    , style_(style) {
    setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::crossDissolve);
    // Black at 102 of 255 is 40 percent opaque, so what lies behind is dimmed but not covered.
    setBackgroundColor(DynamicColor(QColor(0, 0, 0, 102), QColor(0, 0, 0, 122)));
}

void AlertController::addAction(Action action) {
    // One cancel action at most, and it goes last, as the platform arranges it.
    if (action.style == Action::Style::cancel) {
        // A later cancel action replaces the earlier one. Adding Cancel, A, B and then Close as a
        // second cancel leaves A, B, Close.
        std::erase_if(actions_, [](const Action& a) { return a.style == Action::Style::cancel; });
    }
    actions_.push_back(std::move(action));
    std::stable_partition(actions_.begin(), actions_.end(),
                          [](const Action& a) { return a.style != Action::Style::cancel; });
    // Before the view loads the actions are only collected, and viewDidLoad() builds them all at
    // once. Afterwards the buttons must be rebuilt, because their indices have to match the new
    // order.
    if (isViewLoaded()) {
        build();
    }
}

void AlertController::viewDidLoad() {
    build();
}

// Discards the old cards and makes all views anew from actions_. Deleting a card deletes its child
// labels, buttons and separators too, so the lists that point to them must be emptied before they
// are filled again.
void AlertController::build() {
    delete card_;
    delete cancelCard_;
    cancelCard_ = nullptr;
    buttons_.clear();
    // New cards start scrolled to the top, so the checked action may be brought into view once
    // more.
    revealedCheckedAction_ = false;
    separators_.clear();
    card_ = new View(this);
    card_->setBackgroundColor(cardColor());
    card_->setCornerRadius(style_ == Style::alert ? 14 : 13);
    card_->setClipsToBounds(true);
    // A list longer than the window (the app's 22 languages) scrolls inside the card instead of running off the
    // top of the window.
    scroll_ = new ScrollView(card_);
    scroll_->setBackgroundColor(DynamicColor::clear());
    scroll_->setShowsHorizontalScrollIndicator(false);
    View* content = scroll_->contentView();
    titleLabel_ = new Label(content);
    titleLabel_->setText(alertTitle_);
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    messageLabel_ = new Label(content);
    messageLabel_->setText(message_);
    messageLabel_->setNumberOfLines(0);
    messageLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (style_ == Style::alert) {
        titleLabel_->setFont(Font::system(17, Font::Weight::semibold));
        messageLabel_->setFont(Font::system(13));
        messageLabel_->setTextColor(SystemColor::label());
    } else {
        titleLabel_->setFont(Font::system(13, Font::Weight::semibold));
        titleLabel_->setTextColor(SystemColor::secondaryLabel());
        messageLabel_->setFont(Font::system(13));
        messageLabel_->setTextColor(SystemColor::secondaryLabel());
    }
    // The layout methods skip a hidden label, so an empty title or message takes no height.
    titleLabel_->setVisible(!alertTitle_.isEmpty());
    messageLabel_->setVisible(!message_.isEmpty());
    for (size_t i = 0; i < actions_.size(); ++i) {
        const Action& action = actions_[i];
        // Only a sheet puts its cancel action on a card of its own, outside the scrolling list,
        // where it stays visible however long the list is. In an alert it is a row like the
        // others.
        const bool separateCancel = style_ == Style::actionSheet && action.style == Action::Style::cancel;
        if (separateCancel) {
            cancelCard_ = new View(this);
            cancelCard_->setBackgroundColor(DynamicColor(QColor(255, 255, 255), QColor(44, 44, 46)));
            cancelCard_->setCornerRadius(13);
            cancelCard_->setClipsToBounds(true);
        }
        auto* button = new ActionButton(separateCancel ? cancelCard_ : content);
        button->setObjectName(QStringLiteral("alertActionButton"));
        button->setTitle(action.title);
        if (!action.image.isNull())
            button->setImage(action.image);
        button->checked = action.isChecked;
        button->setEnabled(action.isEnabled);
        const bool bold = action.style == Action::Style::cancel;
        const qreal size = style_ == Style::alert ? 17 : 20;
        button->setTitleFont(Font::system(size, bold ? Font::Weight::semibold : Font::Weight::regular));
        const DynamicColor color =
            action.style == Action::Style::destructive ? SystemColor::systemRed() : SystemColor::systemBlue();
        button->setTitleColor(color);
        button->setTintColor(color);
        // The click carries an index and not the action; it stays right because any change to a
        // loaded list rebuilds the buttons.
        const int index = int(i);
        connect(button, &Button::clicked, this, [this, index] { tapAction(index); });
        buttons_ << button;
        // Each row inside the scrolling content gets one separator. In an alert that means
        // separators_ and buttons_ have equal lengths, which layoutAlert() relies on when it
        // indexes both.
        if (!separateCancel) {
            auto* separator = new View(content);
            separator->setBackgroundColor(SystemColor::separator());
            separators_ << separator;
        }
    }
    card_->show();
    if (cancelCard_) {
        cancelCard_->show();
    }
    // The new views have no frames yet, so they are placed now instead of at the next resize.
    viewDidLayoutSubviews();
}

// The single way to choose an action. handled_ lets only the first choice through, so a second
// click or key during the dismissal does nothing; a disabled action is refused before the flag is
// set and leaves the alert usable.
void AlertController::tapAction(int index) {
    if (handled_ || index < 0 || index >= int(actions_.size()) || !actions_[size_t(index)].isEnabled) {
        return;
    }
    handled_ = true;
    // The handler is copied, so the completion does not need this controller to be alive. It runs
    // from the dismissal's completion, not during the click.
    auto handler = actions_[size_t(index)].handler;
    dismiss(true, [handler] {
        if (handler) {
            handler();
        }
    });
}

// The action that Return runs, or -1. OK with Cancel gives OK; Delete as a destructive action with
// Cancel gives -1; a cancel action alone gives itself; two or more choices beside cancel give -1,
// since none of them is the obvious one.
int AlertController::defaultActionIndex() const {
    int candidate = -1;
    int cancel = -1;
    int choices = 0;
    for (size_t i = 0; i < actions_.size(); ++i) {
        const Action& action = actions_[i];
        if (action.style == Action::Style::cancel) {
            cancel = action.isEnabled ? int(i) : -1;
            continue;
        }
        ++choices;
        if (action.isEnabled && action.style == Action::Style::normal) {
            candidate = int(i);
        }
    }
    if (choices == 1) {
        return candidate; // a lone destructive action is never confirmed by Return
    }
    return choices == 0 ? cancel : -1;
}

// The action that Escape runs: the cancel action if there is one, and -1 if it is disabled.
// Without a cancel action, a lone enabled action that is not destructive serves to close the
// alert.
int AlertController::escapeActionIndex() const {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i].style == Action::Style::cancel) {
            return actions_[i].isEnabled ? int(i) : -1;
        }
    }
    return actions_.size() == 1 && actions_[0].style != Action::Style::destructive && actions_[0].isEnabled ? 0 : -1;
}

void AlertController::keyPressEvent(QKeyEvent* event) {
    int index = -1;
    switch (event->key()) {
    case Qt::Key_Escape:
        index = escapeActionIndex();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        index = defaultActionIndex();
        break;
    default:
        ViewController::keyPressEvent(event);
        return;
    }
    // Without an action to run the alert stays: the user must choose (and the key ends here).
    if (index >= 0 && !event->isAutoRepeat()) {
        tapAction(index);
    }
    event->accept();
}

void AlertController::mousePressEvent(QMouseEvent* event) {
    // Accepting the press keeps it from passing to a parent widget and makes Qt deliver the
    // matching release here.
    event->accept();
}

// A click outside both cards of a sheet counts as cancel. An alert ignores it, and so does a sheet
// that has no cancel action or a disabled one.
void AlertController::mouseReleaseEvent(QMouseEvent* event) {
    if (style_ != Style::actionSheet) {
        return;
    }
    const QPoint at = event->position().toPoint();
    if (card_->geometry().contains(at) || (cancelCard_ && cancelCard_->geometry().contains(at))) {
        return;
    }
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i].style == Action::Style::cancel) {
            tapAction(int(i));
            return;
        }
    }
}

void AlertController::viewDidLayoutSubviews() {
    // A layout pass can come before build() has made the card, when there is nothing to place.
    if (!card_) {
        return;
    }
    if (style_ == Style::alert) {
        layoutAlert();
    } else {
        layoutSheet();
    }
}

// Stacks title, message and buttons from the top, with y as the running height of the content. A
// title 20 high without a message puts the buttons at 20 + 20 + 4 + 20 = 64, and a pair side by
// side makes the content 108 high.
void AlertController::layoutAlert() {
    const qreal inner = kAlertWidth - 32;
    qreal y = 20;
    if (titleLabel_->isVisibleTo(card_)) {
        const qreal h = titleLabel_->sizeThatFits(inner).height();
        titleLabel_->setFrame(QRectF(16, y, inner, h));
        y += h + 4;
    }
    if (messageLabel_->isVisibleTo(card_)) {
        const qreal h = messageLabel_->sizeThatFits(inner).height();
        messageLabel_->setFrame(QRectF(16, y, inner, h));
        y += h;
    }
    y += 20;
    const bool sideBySide = buttons_.size() == 2;
    if (sideBySide) {
        separators_[0]->setFrame(QRectF(0, y, kAlertWidth, 0.5));
        // With two buttons the second separator becomes the upright line between them.
        separators_[1]->setFrame(QRectF(kAlertWidth / 2, y, 0.5, kAlertButtonHeight));
        // The cancel action sits on the left of a pair.
        const int cancelIndex = actions_[1].style == Action::Style::cancel ? 1 : -1;
        const int left = cancelIndex == 1 ? 1 : 0;
        buttons_[left]->setFrame(QRectF(0, y, kAlertWidth / 2, kAlertButtonHeight));
        buttons_[1 - left]->setFrame(QRectF(kAlertWidth / 2, y, kAlertWidth / 2, kAlertButtonHeight));
        y += kAlertButtonHeight;
    } else {
        for (int i = 0; i < buttons_.size(); ++i) {
            separators_[i]->setFrame(QRectF(0, y, kAlertWidth, 0.5));
            buttons_[i]->setFrame(QRectF(0, y, kAlertWidth, kAlertButtonHeight));
            y += kAlertButtonHeight;
        }
    }
    // The card is as high as its content, up to the window less 24 above and below, and not below
    // one button's height. In a window 600 high, 108 fits and the card starts at 246; content of
    // 1032 is cut to 552 and scrolls.
    const qreal cardHeight = std::min(y, std::max<qreal>(kAlertButtonHeight, height() - 2 * kAlertMargin));
    card_->setFrame(QRectF((width() - kAlertWidth) / 2, (height() - cardHeight) / 2, kAlertWidth, cardHeight));
    placeScrolledContent(kAlertWidth, y);
}

void AlertController::placeScrolledContent(qreal contentWidth, qreal contentHeight) {
    scroll_->setFrame(QRectF(0, 0, card_->frame().width(), card_->frame().height()));
    scroll_->setContentSize(QSizeF(contentWidth, contentHeight));
    // The reveal happens once per build, so later layouts do not undo the user's scrolling. While
    // everything fits the flag stays unset, and a window made smaller later can still trigger it.
    if (revealedCheckedAction_ || contentHeight <= card_->frame().height()) {
        return;
    }
    // Opened on a long list, the current choice is in view.
    for (size_t i = 0; i < actions_.size() && int(i) < buttons_.size(); ++i) {
        // The parent check leaves out a sheet's separate cancel row, whose frame is relative to
        // another card.
        if (actions_[i].isChecked && buttons_[int(i)]->parentWidget() == scroll_->contentView()) {
            revealedCheckedAction_ = true;
            scroll_->scrollRectToVisible(buttons_[int(i)]->frame());
            return;
        }
    }
}

// Places a sheet from the bottom up: the cancel card first, then the main card above it in the
// space that remains, with its rows laid out from its own top.
void AlertController::layoutSheet() {
    const QMarginsF safe = safeAreaInsets();
    // At most 500 wide: a window 1000 wide without insets gives a card of 500 at x 250, and one
    // 400 wide gives 384 at x 8.
    const qreal cardWidth = qMin<qreal>(width() - 2 * kSheetMargin - safe.left() - safe.right(), 500);
    const qreal inner = cardWidth - 32;
    qreal y = 0;
    const bool hasHeader = titleLabel_->isVisibleTo(card_) || messageLabel_->isVisibleTo(card_);
    if (hasHeader) {
        y = 14;
        if (titleLabel_->isVisibleTo(card_)) {
            const qreal h = titleLabel_->sizeThatFits(inner).height();
            titleLabel_->setFrame(QRectF(16, y, inner, h));
            y += h + 2;
        }
        if (messageLabel_->isVisibleTo(card_)) {
            const qreal h = messageLabel_->sizeThatFits(inner).height();
            messageLabel_->setFrame(QRectF(16, y, inner, h));
            y += h;
        }
        y += 14;
    }
    int separatorIndex = 0;
    for (int i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i]->parentWidget() == cancelCard_) {
            buttons_[i]->setFrame(QRectF(0, 0, cardWidth, kSheetRowHeight));
            continue;
        }
        // Separators have their own counter because the separate cancel row has none.
        View* separator = separators_[separatorIndex++];
        separator->setFrame(QRectF(0, y, cardWidth, 0.5));
        // Without a header the first row starts at the card's top edge, where a line would have
        // nothing to separate.
        separator->setVisible(y > 0);
        buttons_[i]->setFrame(QRectF(0, y, cardWidth, kSheetRowHeight));
        y += kSheetRowHeight;
    }
    const qreal x = (width() - cardWidth) / 2;
    qreal bottom = height() - qMax(kSheetMargin, safe.bottom());
    if (cancelCard_) {
        cancelCard_->setFrame(QRectF(x, bottom - kSheetRowHeight, cardWidth, kSheetRowHeight));
        bottom -= kSheetRowHeight + kSheetMargin;
    }
    const qreal top = std::max(kSheetMargin, safe.top() + kSheetMargin);
    // In a window 800 high without insets, the cancel card takes 735 to 792 and the main card may
    // reach from 8 to 727. Twenty-two rows of 57 need 1254, so the card is 719 high and scrolls.
    const qreal cardHeight = std::min(y, std::max<qreal>(kSheetRowHeight, bottom - top));
    card_->setFrame(QRectF(x, bottom - cardHeight, cardWidth, cardHeight));
    // A sheet with only a cancel action and no texts has no content here, so the main card is
    // hidden.
    card_->setVisible(y > 0);
    placeScrolledContent(cardWidth, y);
}

} // namespace corvale
