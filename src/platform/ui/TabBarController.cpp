/*
 * Shows one child controller at a time above a bar of buttons, one button per tab. A click passes
 * the optional veto and reaches setSelectedIndex(), which swaps the controllers, refreshes the
 * buttons, lays out and then emits. tabs_ and buttons_ are rebuilt together and share their
 * indexes, with selected_ pointing into both. The controller also passes its own appearance events
 * on to the selected child, so that child hears about them whether the tab or the whole screen
 * changes.
 */
#include "platform/ui/TabBarController.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/SystemColor.h"

#include <QPainter>

namespace corvale {

namespace {

// One tab: symbol above a small caption.
class TabButton final : public Button {
public:
    using Button::Button;
    QString symbol;
    QString selectedSymbol;
    DynamicColor unselectedTint = SystemColor::systemGray();

protected:
    // Draws the whole button without the base class. The icon takes 6 to 30 and the caption 32 to
    // 46, so the two sizes and offsets belong together.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor color = isSelected() ? tintColor().resolved() : unselectedTint.resolved();
        // A tab without a selected symbol keeps its normal one and shows selection by colour
        // alone.
        const QString name = isSelected() && !selectedSymbol.isEmpty() ? selectedSymbol : symbol;
        const qreal iconSize = 24;
        Image::systemNamed(name, iconSize)
            .draw(painter, QRectF((width() - iconSize) / 2, 6, iconSize, iconSize), color);
        painter.setFont(Font::system(10, Font::Weight::medium));
        painter.setPen(color);
        painter.drawText(QRectF(0, 32, width(), 14), Qt::AlignHCenter | Qt::AlignTop, title());
    }
};

} // namespace

TabBarController::TabBarController(QWidget* parent)
    : ViewController(parent)
    , bar_(new View(this))
    , tint_(SystemColor::systemBlue())
    , unselectedTint_(SystemColor::systemGray()) {
    setBackgroundColor(SystemColor::systemBackground());
    bar_->setBackgroundColor(DynamicColor(QColor(249, 249, 249, 240), QColor(22, 22, 24, 245)));
}

void TabBarController::setTabs(const QList<Tab>& tabs) {
    // The shown tab leaves the screen before the new tabs come: a controller kept across the rebuild would
    // otherwise still count as shown, and, selected again, never hear that it appears (a pushed screen that hides
    // the tab bar would not hide it again).
    if (ViewController* shown = selectedViewController(); shown && isVisibleOnScreen()) {
        shown->beginAppearanceTransition(false, false);
        shown->endAppearanceTransition();
    }
    for (Button* button : std::as_const(buttons_)) {
        // Deferred, because the rebuild may be started from a click on one of these buttons.
        button->deleteLater();
    }
    buttons_.clear();
    tabs_ = tabs;
    for (int i = 0; i < tabs_.size(); ++i) {
        Tab& tab = tabs_[i];
        // Each tab needs a controller; it becomes a child here and stays hidden until selected.
        tab.controller->setParent(this);
        tab.controller->setAppearanceManaged(true);
        tab.controller->hide();
        auto* button = new TabButton(bar_);
        button->setTitle(tab.title);
        button->symbol = tab.symbolName;
        button->selectedSymbol = tab.selectedSymbolName;
        button->show();
        // The captured index stays right because buttons are replaced whenever the tabs are. The
        // veto applies to clicks only: setSelectedIndex() called from code does not ask it.
        connect(button, &Button::clicked, this, [this, i] {
            if (shouldSelect_ && !shouldSelect_(i)) {
                return;
            }
            setSelectedIndex(i);
        });
        button->setObjectName(QStringLiteral("tabButton%1").arg(i));
        buttons_ << button;
    }
    // The controllers just added as children would otherwise lie above the bar.
    bar_->raise();
    // Clears the old selection, so that selecting 0 is not dropped as unchanged and no controller
    // of the old list is taken for the outgoing one. The signal is therefore sent for the first
    // tab after each rebuild.
    selected_ = -1;
    if (!tabs_.isEmpty()) {
        setSelectedIndex(0);
    }
}

QList<ViewController*> TabBarController::viewControllers() const {
    QList<ViewController*> result;
    for (const Tab& tab : tabs_) {
        result << tab.controller;
    }
    return result;
}

ViewController* TabBarController::selectedViewController() const {
    return selected_ >= 0 && selected_ < tabs_.size() ? tabs_[selected_].controller : nullptr;
}

Button* TabBarController::tabButton(int index) const {
    return index >= 0 && index < buttons_.size() ? buttons_[index] : nullptr;
}

void TabBarController::setSelectedIndex(int index) {
    if (index < 0 || index >= tabs_.size() || index == selected_) {
        return;
    }
    ViewController* old = selectedViewController();
    ViewController* next = tabs_[index].controller;
    // Read once, so each begin call below gets its matching end call whatever the swap does to
    // visibility.
    const bool onScreen = isVisibleOnScreen();
    if (old && onScreen) {
        old->beginAppearanceTransition(false, false);
    }
    if (onScreen) {
        next->beginAppearanceTransition(true, false);
    }
    // Set before the views change, so code that runs during the swap already finds the new
    // controller as selected.
    selected_ = index;
    next->loadViewIfNeeded();
    // The new view is shown before the old one is hidden, so there is no moment with neither.
    next->show();
    if (old) {
        old->hide();
    }
    if (old && onScreen) {
        old->endAppearanceTransition();
    }
    if (onScreen) {
        next->endAppearanceTransition();
    }
    refreshButtons();
    // Runs at once, so the new controller has its frame before listeners get the signal.
    layoutSubviews();
    emit selectedIndexChanged(index);
}

void TabBarController::setTabTitle(int index, const QString& title) {
    // The null test is also the range check for tabs_, which has the same length.
    if (Button* button = tabButton(index)) {
        tabs_[index].title = title;
        button->setTitle(title);
    }
}

void TabBarController::setTintColor(const DynamicColor& color) {
    tint_ = color;
    refreshButtons();
}

void TabBarController::setUnselectedItemTintColor(const DynamicColor& color) {
    unselectedTint_ = color;
    refreshButtons();
}

void TabBarController::setTabBarHidden(bool hidden) {
    barHidden_ = hidden;
    layoutSubviews();
}

void TabBarController::refreshButtons() {
    for (int i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setSelected(i == selected_);
        buttons_[i]->setTintColor(tint_);
        // The cast holds because setTabs() fills the list with TabButton objects. The tint is a
        // plain field that triggers no repaint, hence the update() below.
        static_cast<TabButton*>(buttons_[i])->unselectedTint = unselectedTint_;
        buttons_[i]->update();
    }
}

void TabBarController::layoutSubviews() {
    const qreal bottom = safeAreaInsets().bottom();
    // The bar grows by the bottom inset while its buttons keep tabBarHeight, which leaves them
    // above the inset. A hidden bar has no height and the controller gets all of it.
    const qreal barHeight = barHidden_ ? 0 : tabBarHeight + bottom;
    bar_->setVisible(!barHidden_);
    bar_->setFrame(QRectF(0, height() - barHeight, width(), barHeight));
    // Four tabs in a width of 400 get 100 each; without tabs there is nothing to divide.
    const qreal each = buttons_.isEmpty() ? 0 : qreal(width()) / buttons_.size();
    for (int i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setFrame(QRectF(each * i, 0, each, tabBarHeight));
    }
    if (ViewController* vc = selectedViewController()) {
        vc->setFrame(QRectF(0, 0, width(), height() - barHeight));
    }
    bar_->raise();
    ViewController::layoutSubviews();
}

// Each "will" event opens a transition on the selected child and the matching "did" event closes
// it, so the four overrides work as two pairs.
void TabBarController::viewWillAppear(bool animated) {
    if (ViewController* vc = selectedViewController()) {
        vc->beginAppearanceTransition(true, animated);
    }
}

void TabBarController::viewDidAppear(bool) {
    if (ViewController* vc = selectedViewController()) {
        vc->endAppearanceTransition();
    }
}

void TabBarController::viewWillDisappear(bool animated) {
    if (ViewController* vc = selectedViewController()) {
        vc->beginAppearanceTransition(false, animated);
    }
}

// Closes the transition opened in viewWillDisappear(); the end call itself carries no direction.
void TabBarController::viewDidDisappear(bool) {
    if (ViewController* vc = selectedViewController()) {
        vc->endAppearanceTransition();
    }
}

} // namespace corvale
