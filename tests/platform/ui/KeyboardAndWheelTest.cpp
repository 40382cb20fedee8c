// The kit as a desktop user meets it: keys, Tab focus with its ring, Esc and Return on sheets, alerts and pushed
// screens, the wheel between horizontal rows and the page, draggable scroll bars, and controls found by name.
#include "platform/ui/AlertController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Switch.h"
#include "platform/ui/UiTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace corvale;

namespace {

// The layout the tests count on: rows start at y 100, 400, 700 and so on inside the page, and
// cards at x 16, 136, 256 inside a row. The content is 100 + 8 * 300 = 2500 high and a row 16 + 10
// * 120 = 1216 wide, both far more than a phone-sized window shows, so either can scroll.
constexpr int kRows = 8;
constexpr int kCards = 10;
constexpr qreal kRowTop = 100;
constexpr qreal kRowPitch = 300;
constexpr qreal kRowHeight = 200;
constexpr qreal kCardWidth = 110;
constexpr qreal kCardPitch = 120;

// A page like the home tab: a search button over a vertical list of horizontal rows of cards.
class PageScreen final : public ViewController {
public:
    PageScreen() {
        setBackgroundColor(DynamicColor(QColor(0, 0, 0)));
        search = new Button(this);
        search->setTitle(QStringLiteral("Search"));
        search->setFrame(QRectF(16, 50, 100, 40));
        search->show();
        page = new ScrollView(this);
        for (int r = 0; r < kRows; ++r) {
            // Rows are children of the page's content view and cards of their row's, so a card
            // moves with both scrollers and an event it ignores passes the row before it gets to
            // the page.
            auto* row = new ScrollView(page->contentView());
            row->setFrame(QRectF(0, kRowTop + r * kRowPitch, 390, kRowHeight));
            row->setContentSize(QSizeF(16 + kCards * kCardPitch, kRowHeight));
            for (int c = 0; c < kCards; ++c) {
                auto* card = new Button(row->contentView());
                // The title is also the accessible name the tests look for, so each has to be
                // unique.
                card->setTitle(QStringLiteral("Row %1 card %2").arg(r).arg(c));
                card->setFrame(QRectF(16 + c * kCardPitch, 10, kCardWidth, 180));
                card->setCornerRadius(8);
                card->show();
            }
            row->show();
            rows << row;
        }
        page->setContentSize(QSizeF(390, kRowTop + kRows * kRowPitch));
        page->show();
    }
    Button* search = nullptr;
    ScrollView* page = nullptr;
    QList<ScrollView*> rows;

protected:
    // Leaves the top 100 pixels to the search button, which ends at y 90. The size follows the
    // controller's, so it is set at each layout and not in the constructor.
    void viewDidLayoutSubviews() override { page->setFrame(QRectF(0, 100, width(), height() - 100)); }
};

// A sheet over the page with two buttons.
class SheetScreen final : public ViewController {
public:
    SheetScreen() {
        setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
        setBackgroundColor(DynamicColor(QColor(0, 0, 0, 120)));
        for (const QString& title : {QStringLiteral("0.5x"), QStringLiteral("1.0x")}) {
            auto* button = new Button(this);
            button->setTitle(title);
            // Uses the number of buttons added so far, so the first stands at x 20 and the second
            // at 140, left of the switch at 280.
            button->setFrame(QRectF(20 + buttons.size() * 120, 700, 100, 44));
            button->show();
            buttons << button;
        }
        toggle = new Switch(this);
        // A switch has no title to be named by, so the name is given explicitly.
        toggle->setAccessibleName(QStringLiteral("Autoplay"));
        toggle->setFrame(QRectF(280, 706, 51, 31));
        toggle->show();
    }
    QList<Button*> buttons;
    Switch* toggle = nullptr;
};

// Shows a PageScreen in an active window for each test and supplies keys and wheel turns as
// synthetic events. They are sent, not posted, so their handlers have run by the time press() or
// wheel() returns.
class KeyboardAndWheelTest : public testing::Test {
protected:
    void SetUp() override {
        // Without animations a scroll or a dismissal is complete when its event returns, so most
        // tests can compare at once instead of waiting. The setting holds for the whole process,
        // which is why TearDown turns it back on.
        Animator::setEnabled(false);
        screen = new PageScreen;
        window.setRootViewController(screen);
        window.show();
        QApplication::setActiveWindow(&window);
        // Qt gives the keyboard focus only to widgets of the active window; before that,
        // focusWidget() would not name the control a test has focused.
        test::waitFor([this] { return window.isActiveWindow(); }, 2000);
        QCursor::setPos(window.mapToGlobal(QPoint(-50, -50))); // the pointer is away from the window
    }
    void TearDown() override { Animator::setEnabled(true); }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        // With nothing focused, or the focus in some other window, the key goes to the window
        // itself, as it would for a user who has not touched any control.
        if (!target || target->window() != &window) {
            target = &window;
        }
        QKeyEvent down(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(target, &up);
    }
    // A wheel turn at `at` (window coordinates) as the window delivers it: to the widget under the pointer, then
    // up through the parents that ignore it. Returns whether some widget took it.
    bool wheel(const QPointF& at, const QPoint& pixels, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Null when no child lies at that point; the loop is then skipped and the turn counts as
        // not taken.
        QWidget* w = window.childAt(at.toPoint());
        for (; w; w = w->parentWidget()) {
            const QPointF local = w->mapFrom(&window, at.toPoint());
            // The angle is twice the pixel distance. A standard notch is 120 angle units, so 60
            // pixels make one notch and the 50 used in most cases a little less.
            QWheelEvent event(local, window.mapToGlobal(at), pixels, pixels * 2, Qt::NoButton, modifiers,
                              Qt::NoScrollPhase, false);
            // Events start out accepted. Clearing the flag means that only a widget that accepts
            // the turn ends the walk, and one that leaves it alone passes it to its parent.
            event.setAccepted(false);
            QApplication::sendEvent(w, &event);
            if (event.isAccepted()) {
                return true;
            }
        }
        return false;
    }
    static QString focusedName() {
        QWidget* focused = QApplication::focusWidget();
        // An empty name when nothing is focused, so a comparison fails with a readable message
        // instead of crashing.
        if (!focused) {
            return {};
        }
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(focused);
        return iface ? iface->text(QAccessible::Name) : QString();
    }
    ViewController* presented() const { return screen->presentedViewController(); }

    PhoneWindow window;
    PageScreen* screen = nullptr;
};

QWidget* findByAccessibleName(QWidget* root, const QString& name, QAccessible::Role role) {
    // Searches all descendants, hidden ones and those scrolled out of view included, but not the
    // root itself. The first match wins, and null means there is none.
    for (QWidget* w : root->findChildren<QWidget*>()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (iface && iface->role() == role && iface->text(QAccessible::Name) == name) {
            return w;
        }
    }
    return nullptr;
}

} // namespace

TEST_F(KeyboardAndWheelTest, ScrollKeysMoveTheScrollerThatCanAndPassOnAtTheEnd) {
    ScrollView* page = screen->page;
    ScrollView* row0 = screen->rows[0];
    // A page step is the visible height less 40 pixels, so the last strip of the old view stays in
    // sight. 40 is also the step of an arrow key.
    const qreal pageStep = page->height() - 40;
    const qreal pageEnd = page->maximumContentOffset().y();
    const qreal rowEnd = row0->maximumContentOffset().x();
    struct Case {
        const char* name;
        QWidget* focus; // null: nothing focused
        QPointF pageBefore;
        QPointF rowBefore;
        int key;
        Qt::KeyboardModifiers modifiers;
        QPointF pageAfter;
        QPointF rowAfter;
    };
    // PageScreen keeps no pointers to its cards, so the card is looked up by its name.
    Button* card =
        qobject_cast<Button*>(findByAccessibleName(row0, QStringLiteral("Row 0 card 0"), QAccessible::Button));
    ASSERT_TRUE(card);
    const Case cases[] = {
        {"down with nothing focused scrolls the page", nullptr, {0, 0}, {0, 0}, Qt::Key_Down, {}, {0, 40}, {0, 0}},
        {"page down", nullptr, {0, 0}, {0, 0}, Qt::Key_PageDown, {}, {0, pageStep}, {0, 0}},
        {"space pages down", nullptr, {0, 0}, {0, 0}, Qt::Key_Space, {}, {0, pageStep}, {0, 0}},
        {"shift space pages up",
         nullptr,
         {0, 900},
         {0, 0},
         Qt::Key_Space,
         Qt::ShiftModifier,
         {0, 900 - pageStep},
         {0, 0}},
        {"page up stops at the top", nullptr, {0, 100}, {0, 0}, Qt::Key_PageUp, {}, {0, 0}, {0, 0}},
        {"end", nullptr, {0, 0}, {0, 0}, Qt::Key_End, {}, {0, pageEnd}, {0, 0}},
        {"home", nullptr, {0, 900}, {0, 0}, Qt::Key_Home, {}, {0, 0}, {0, 0}},
        {"down on a focused card moves the page, not the row", card, {0, 0}, {0, 0}, Qt::Key_Down, {}, {0, 40}, {0, 0}},
        {"right on a focused card moves its row", card, {0, 0}, {0, 0}, Qt::Key_Right, {}, {0, 0}, {40, 0}},
        {"right at the row's end moves nothing", card, {0, 0}, {rowEnd, 0}, Qt::Key_Right, {}, {0, 0}, {rowEnd, 0}},
        {"down at the page's end moves nothing", nullptr, {0, pageEnd}, {0, 0}, Qt::Key_Down, {}, {0, pageEnd}, {0, 0}},
        {"space on a focused card presses it, no scroll", card, {0, 0}, {0, 0}, Qt::Key_Space, {}, {0, 0}, {0, 0}},
    };
    int presses = 0;
    // Counts over the whole table. Space occurs three times without a control key, but only the
    // last case has a card focused, so the total must be 1.
    QObject::connect(card, &Button::clicked, [&] { ++presses; });
    for (const Case& c : cases) {
        // Both scrollers are put in place for each case, so no case depends on where the one
        // before it ended.
        page->setContentOffset(c.pageBefore);
        row0->setContentOffset(c.rowBefore);
        if (c.focus) {
            // Focus given this way counts as coming from the keyboard, so Space presses the card.
            // The plain setFocus() further down, with the window's activation as its reason, does
            // not.
            KeyboardNavigation::setFocusFromKeyboard(c.focus);
        } else if (QApplication::focusWidget()) {
            QApplication::focusWidget()->clearFocus();
        }
        press(c.key, c.modifiers);
        EXPECT_EQ(page->contentOffset(), c.pageAfter) << c.name;
        EXPECT_EQ(row0->contentOffset(), c.rowAfter) << c.name;
    }
    EXPECT_EQ(presses, 1);
    // A card that has the focus without showing it (the window's activation put it there) is not pressed by
    // Space: the page scrolls instead.
    page->setContentOffset(QPointF(0, 0));
    // Setting the focus on a widget that already has it changes nothing, so it is cleared first to
    // let the new reason take effect.
    card->clearFocus();
    card->setFocus(Qt::ActiveWindowFocusReason);
    ASSERT_TRUE(card->hasFocus());
    press(Qt::Key_Space);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(page->contentOffset(), QPointF(0, pageStep));
    // And the first Tab starts at the top, not from that unseen place.
    page->setContentOffset(QPointF(0, 0));
    // The card still holds the focus here; a walk going on from it would reach card 1 instead of
    // the search button.
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QStringLiteral("Search"));
}

TEST_F(KeyboardAndWheelTest, TheWheelScrollsThePageOverRowsAndTheRowSideways) {
    ScrollView* page = screen->page;
    ScrollView* row0 = screen->rows[0];
    // The page's top at 100, the row's top at 100 within it and half the row's height of 200 give
    // y 300. At x 200 the pointer is over the second card, so the turn also has to get past a
    // button.
    const QPointF overRow(200, 100 + kRowTop + 100); // window coordinates over row 0 (page at rest)
    const qreal rowEnd = row0->maximumContentOffset().x();
    const struct {
        const char* name;
        QPointF rowBefore;
        QPoint pixels;
        Qt::KeyboardModifiers modifiers;
        // Whether some widget accepted the turn. When neither scroller can move in that direction
        // it must stay unaccepted, so that something further out could still use it.
        bool taken;
        QPointF pageAfter;
        QPointF rowAfter;
    } cases[] = {
        {"vertical wheel over a row scrolls the page", {0, 0}, {0, -50}, {}, true, {0, 50}, {0, 0}},
        {"shift turns it sideways onto the row", {0, 0}, {0, -50}, Qt::ShiftModifier, true, {0, 0}, {50, 0}},
        {"a sideways wheel scrolls the row", {0, 0}, {-50, 0}, {}, true, {0, 0}, {50, 0}},
        {"a row at its end passes a sideways wheel on", {rowEnd, 0}, {-50, 0}, {}, false, {0, 0}, {rowEnd, 0}},
        {"the page at its top passes an upward wheel on", {0, 0}, {0, 50}, {}, false, {0, 0}, {0, 0}},
        {"the page at its top leaves an upward turn to a row that can take it",
         {100, 0},
         {0, 50},
         {},
         true,
         {0, 0},
         {50, 0}},
    };
    for (const auto& c : cases) {
        // The pointer position is right only while the page is at rest, so the page goes back to
        // the top before each turn.
        page->setContentOffset(QPointF(0, 0));
        row0->setContentOffset(c.rowBefore);
        EXPECT_EQ(wheel(overRow, c.pixels, c.modifiers), c.taken) << c.name;
        EXPECT_EQ(page->contentOffset(), c.pageAfter) << c.name;
        EXPECT_EQ(row0->contentOffset(), c.rowAfter) << c.name;
    }
}

// A row of chips or channels at the top of a screen, in no page: a plain wheel turns it sideways.
TEST_F(KeyboardAndWheelTest, ThePlainWheelTurnsARowThatNoPageHolds) {
    auto* bar = new ScrollView(screen);
    // Lies beside the search button, which ends at x 116, and above the page, which begins at y
    // 100, so it has no vertical scroller among its parents. Its content is 800 wide in a frame of
    // 250.
    bar->setFrame(QRectF(130, 50, 250, 40));
    bar->setContentSize(QSizeF(800, 40));
    // A child added to a window that is already shown stays hidden until it is shown itself, and
    // childAt() passes over hidden widgets.
    bar->show();
    EXPECT_TRUE(wheel(QPointF(200, 70), QPoint(0, -50)));
    EXPECT_EQ(bar->contentOffset(), QPointF(50, 0));
    // Turning back by 30 takes the offset from 50 to 20: an upward turn moves the row towards its
    // start.
    EXPECT_TRUE(wheel(QPointF(200, 70), QPoint(0, 30)));
    EXPECT_EQ(bar->contentOffset(), QPointF(20, 0));
    EXPECT_EQ(screen->page->contentOffset(), QPointF(0, 0));
}

TEST_F(KeyboardAndWheelTest, ScrollBarsShowWhileScrollingAndTheMouseDragsThem) {
    ScrollView* page = screen->page;
    EXPECT_FALSE(page->isShowingScrollBar(Qt::Vertical)) << "at rest, no bar";
    // At y 150 the pointer is over the empty strip above row 0. The turn of 10 pixels is there to
    // bring up the bar, and it leaves the page at 10, which start picks up below.
    ASSERT_TRUE(wheel(QPointF(200, 150), QPoint(0, -10)));
    ASSERT_TRUE(page->isShowingScrollBar(Qt::Vertical));
    EXPECT_FALSE(screen->rows[0]->isShowingScrollBar(Qt::Vertical)) << "a row cannot scroll that way";
    // Drag the thumb 100 pixels down: the page follows in proportion, and the drag is not taken as a swipe of
    // the content (which would move it the other way).
    View* bar = page->scrollBar(Qt::Vertical);
    const QPoint barInWindow = bar->mapTo(&window, QPoint(0, 0));
    const qreal start = page->contentOffset().y();
    // The track that is left beside the thumb. The thumb takes the same share of the bar as the
    // view takes of the content, but at least 36 pixels. With a page 700 high it is 700 * 700 /
    // 2500 = 196, which leaves 504.
    const qreal free =
        page->height() - qMax<qreal>(36, page->height() * page->height() / (page->contentSize().height()));
    const qreal range = page->maximumContentOffset().y() - page->minimumContentOffset().y();
    // 20 pixels below the bar's top is inside the thumb, which is at least 36 long and has hardly
    // moved after a scroll of 10.
    const QPointF grab(barInWindow.x() + 5, barInWindow.y() + 20);
    ASSERT_EQ(window.childAt(grab.toPoint()), bar) << "the bar takes the press";
    test::Finger finger(&window);
    finger.drag(grab, grab + QPointF(0, 100), 10);
    // The thumb crosses its free track while the content crosses its whole range. With 504 free
    // and a range of 1800, a drag of 100 moves the page by about 357. The tolerance of 2 allows
    // for rounding to whole pixels.
    EXPECT_NEAR(page->contentOffset().y(), start + 100 * range / free, 2);
    // A click below the thumb moves a page down.
    const qreal afterDrag = page->contentOffset().y();
    // 4 pixels above the bar's lower end, which is still below the thumb after the drag.
    finger.tap(QPointF(barInWindow.x() + 5, barInWindow.y() + bar->height() - 4));
    EXPECT_NEAR(page->contentOffset().y(), afterDrag + page->height() - 40, 1);
    // The pointer over the page keeps the bar; it lets presses through once it hides.
    QEvent leave(QEvent::Leave);
    // The bar stays while the pointer is over the page, so the pointer's leaving is sent as an
    // event before the wait for it to hide.
    QApplication::sendEvent(page, &leave);
    EXPECT_TRUE(test::waitFor([&] { return !page->isShowingScrollBar(Qt::Vertical); }, 10000));
    EXPECT_NE(window.childAt(grab.toPoint()), bar) << "a hidden bar takes no clicks";
}

TEST_F(KeyboardAndWheelTest, TabWalksTheControlsInReadingOrderAndShowsAnAccentRing) {
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QStringLiteral("Search"));
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QStringLiteral("Row 0 card 0"));
    // Nine more presses, one per card, lead from card 0 to card 9.
    for (int c = 1; c < kCards; ++c) {
        press(Qt::Key_Tab);
    }
    EXPECT_EQ(focusedName(), QStringLiteral("Row 0 card 9"));
    // The card far to the right was scrolled into its row's view.
    QWidget* last = QApplication::focusWidget();
    // The card's rectangle in the row's own coordinates, so the current scroll offset is included
    // and the row's rect is exactly what can be seen.
    const QRect inRow(last->mapTo(screen->rows[0], QPoint(0, 0)), last->size());
    EXPECT_TRUE(screen->rows[0]->rect().contains(inRow)) << "scrolled into view";
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QStringLiteral("Row 1 card 0"));
    // Goes back to the last card of the row above, so the picture below is taken with card 9
    // focused, the widget that last points to.
    press(Qt::Key_Backtab);
    EXPECT_EQ(focusedName(), QStringLiteral("Row 0 card 9"));

    // The ring: accent-coloured pixels just outside the focused card, none around the others.
    const QImage shot = window.grab().toImage();
    const QColor accent = Appearance::accentColor().resolved();
    const auto accentNear = [&](QWidget* w) {
        const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
        const qreal dpr = shot.devicePixelRatio();
        int hits = 0;
        for (int x = r.left(); x < r.right(); x += 4) {
            const QColor c = shot.pixelColor(int(x * dpr), int((r.top() - 3) * dpr));
            hits += qAbs(c.red() - accent.red()) < 40 && qAbs(c.green() - accent.green()) < 40 &&
                    qAbs(c.blue() - accent.blue()) < 40;
        }
        return hits;
    };
    EXPECT_GT(accentNear(last), 5) << "a visible ring";
    EXPECT_EQ(accentNear(screen->search), 0);
    test::saveScreenshot(&window, QStringLiteral("kit-focus-ring"));
}

TEST_F(KeyboardAndWheelTest, EscClosesASheetAndTabStaysInIt) {
    // Puts the focus on a control behind the sheet, so the end of the test can check that closing
    // gives it back.
    screen->search->setFocus(Qt::TabFocusReason);
    auto* sheet = new SheetScreen;
    screen->present(sheet, true);
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QStringLiteral("0.5x"));
    // The first of these two lands on "1.0x", the second on the switch.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QStringLiteral("Autoplay"));
    bool on = false;
    QObject::connect(sheet->toggle, &Switch::valueChanged, [&](bool value) { on = value; });
    press(Qt::Key_Space);
    EXPECT_TRUE(on) << "space flips a focused switch";
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QStringLiteral("0.5x")) << "Tab wraps inside the sheet, never behind it";
    press(Qt::Key_Escape);
    // Checked without waiting: with animations off, the sheet is gone when the key press returns,
    // even though it was presented animated.
    EXPECT_EQ(presented(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), screen->search) << "the focus returns where it was";
    press(Qt::Key_Escape); // nothing presented, nothing pushed: nothing happens
    EXPECT_EQ(presented(), nullptr);
}

TEST_F(KeyboardAndWheelTest, ReturnRunsAnAlertsDefaultAndEscItsCancel) {
    const struct {
        const char* name;
        std::vector<AlertController::Action::Style> styles;
        int key;
        // Counts in the order the actions were added, which is also the order of styles.
        int ran; // index of the action that ran, -1 none (the alert stays)
    } cases[] = {
        {"return confirms a lone OK", {AlertController::Action::Style::normal}, Qt::Key_Return, 0},
        {"esc closes a lone OK", {AlertController::Action::Style::normal}, Qt::Key_Escape, 0},
        {"return confirms OK beside cancel",
         {AlertController::Action::Style::cancel, AlertController::Action::Style::normal},
         Qt::Key_Enter,
         1},
        {"esc runs cancel",
         {AlertController::Action::Style::normal, AlertController::Action::Style::cancel},
         Qt::Key_Escape,
         1},
        {"return never deletes",
         {AlertController::Action::Style::destructive, AlertController::Action::Style::cancel},
         Qt::Key_Return,
         -1},
        {"esc cannot choose between two answers",
         {AlertController::Action::Style::normal, AlertController::Action::Style::normal},
         Qt::Key_Escape,
         -1},
    };
    // The table covers both directions: a key runs an action only when the choice is clear. A lone
    // normal action answers to Return and to Esc alike, while Return leaves a destructive one
    // alone and Esc does not pick between two normal ones.
    for (const auto& c : cases) {
        auto* alert =
            new AlertController(QStringLiteral("Title"), QStringLiteral("Message"), AlertController::Style::alert);
        int ran = -1;
        for (size_t i = 0; i < c.styles.size(); ++i) {
            // The index is captured by value because the loop variable changes, and ran by
            // reference because the action runs later, inside press().
            alert->addAction({QStringLiteral("Action %1").arg(i), c.styles[i], [&ran, i] { ran = int(i); }});
        }
        screen->present(alert, true);
        press(c.key);
        EXPECT_EQ(ran, c.ran) << c.name;
        // The alert must be closed exactly when an action ran, so a key that chose nothing has to
        // leave it open.
        EXPECT_EQ(presented() == nullptr, c.ran >= 0) << c.name;
        if (presented()) {
            // An alert that stayed open would still be presented when the next case brings up its
            // own.
            screen->dismiss(false);
        }
    }
}

TEST_F(KeyboardAndWheelTest, EscGoesBackFromAPushedScreen) {
    auto* root = new ViewController;
    auto* navigation = new NavigationController(root);
    // Takes the place of the fixture's page, which this test does not use again.
    window.setRootViewController(navigation);
    auto* detail = new ViewController;
    navigation->pushViewController(detail, false);
    ASSERT_EQ(navigation->viewControllers().size(), 2);
    // The first Esc pops the pushed screen. The second finds only the root, which has nothing to
    // go back to.
    press(Qt::Key_Escape);
    EXPECT_EQ(navigation->viewControllers().size(), 1);
    press(Qt::Key_Escape);
    EXPECT_EQ(navigation->viewControllers().size(), 1) << "the root stays";
    EXPECT_EQ(findByAccessibleName(navigation, QStringLiteral("Back"), QAccessible::Button) != nullptr, true);
}

TEST_F(KeyboardAndWheelTest, EveryControlIsFoundByItsNameAndRole) {
    EXPECT_EQ(findByAccessibleName(&window, QStringLiteral("Search"), QAccessible::Button), screen->search);
    // Samples rows 0, 3 and 6 with cards 0, 4 and 8, nine in all. Most are scrolled out of view,
    // which must not hide them from a search by name.
    for (int r = 0; r < kRows; r += 3) {
        for (int c = 0; c < kCards; c += 4) {
            EXPECT_TRUE(
                findByAccessibleName(&window, QStringLiteral("Row %1 card %2").arg(r).arg(c), QAccessible::Button))
                << r << "," << c;
        }
    }
    // Pressing through the accessible action is the same as a click.
    int presses = 0;
    QObject::connect(screen->search, &Button::clicked, [&] { ++presses; });
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(screen->search);
    ASSERT_TRUE(iface && iface->actionInterface());
    // The action runs directly, so the click has been counted when the call returns.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(presses, 1);
    auto* sheet = new SheetScreen;
    screen->present(sheet, false);
    QAccessibleInterface* toggle = QAccessible::queryAccessibleInterface(sheet->toggle);
    EXPECT_EQ(toggle->role(), QAccessible::CheckBox);
    EXPECT_EQ(toggle->text(QAccessible::Name), QStringLiteral("Autoplay"));
    EXPECT_FALSE(toggle->state().checked);
    // The interface was fetched before this change, so the check after it shows that the state is
    // read from the switch each time and not remembered.
    sheet->toggle->setOn(true);
    EXPECT_TRUE(toggle->state().checked);
}

TEST_F(KeyboardAndWheelTest, OneWheelNotchTurnsAPagingScrollerByOnePage) {
    // A feed of full-height pages: one notch, far shorter than half a page, still turns to the next page and back.
    auto* pager = new ScrollView(screen);
    pager->setFrame(QRectF(0, 0, 390, 600));
    // Four pages of 600, so the offsets at rest are 0, 600, 1200 and 1800.
    pager->setContentSize(QSizeF(390, 600 * 4));
    pager->setPagingEnabled(true);
    pager->show();
    // Has to lie above the page and the search button, or childAt() would find one of them under
    // the pointer.
    pager->raise();
    const QPointF middle = pager->mapTo(&window, QPoint(195, 300));
    const struct {
        const char* name;
        // 60 pixels are one notch of 120 angle units. Rounding 60 to the nearest page of 600 would
        // fall back to 0, so the turn has to count as a step and not as a distance.
        QPoint pixels;
        qreal pageAfter;
    } turns[] = {
        {"a notch down goes to the next page", {0, -60}, 600},
        {"another goes on", {0, -60}, 1200},
        {"a notch up comes back one page", {0, 60}, 600},
    };
    // The offset is not reset between turns: each starts from the page the one before came to rest
    // on, 600, then 1200, then 600 again.
    for (const auto& turn : turns) {
        ASSERT_TRUE(wheel(middle, turn.pixels)) << turn.name;
        // The page turn may take time to settle, so this waits until the offset is exactly on the
        // page.
        EXPECT_TRUE(test::waitFor([&] { return pager->contentOffset().y() == turn.pageAfter; }, 3000))
            << turn.name << ": at " << pager->contentOffset().y();
    }
    delete pager;
}

TEST_F(KeyboardAndWheelTest, HidingTheFocusedControlNeitherShowsARingNorScrolls) {
    // A tab switch hides the screen that held the focus; Qt then asks the window to move it on. That is not a Tab
    // press: the page the viewer looks at must not jump to some first control with a ring around it.
    ScrollView* page = screen->page;
    // Away from the top, so that any scrolling to a first control would show as a change of this
    // offset.
    page->setContentOffset(QPointF(0, 900));
    // The mouse as the reason gives the focus without a ring, so a ring seen after the hiding
    // could only come from the focus being moved on.
    screen->search->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(screen->search->hasFocus());
    screen->search->hide();
    EXPECT_FALSE(screen->search->hasFocus());
    EXPECT_FALSE(KeyboardNavigation::isFocusRingVisible(&window));
    EXPECT_EQ(page->contentOffset(), QPointF(0, 900));

    // Tab still starts the walk, from the first control, and shows the ring.
    press(Qt::Key_Tab);
    // Shows that the ring is still available after the hiding and that it was the missing key
    // press that kept it away.
    EXPECT_TRUE(KeyboardNavigation::isFocusRingVisible(&window));
}
