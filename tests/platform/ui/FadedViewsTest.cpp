// A view the viewer cannot see takes no part in input: hidden or faded to (near) zero, it and everything inside it
// let presses through to what lies beneath, are no Tab stop, and hand the focus back when they fade.
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/ViewController.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace corvale;

namespace {

// A picture with a tap of its own under a bar of controls, as a player lays them out.
class PlayerLikeScreen final : public ViewController {
public:
    PlayerLikeScreen() {
        picture = new View(this);
        picture->setFocusPolicy(Qt::StrongFocus);
        picture->setFrame(QRectF(0, 100, 390, 300));
        picture->show();
        auto* tap = new TapGestureRecognizer(picture, [this](GestureRecognizer&) { ++pictureTaps; });
        // As on a player, the controls take their own presses.
        tap->setShouldReceiveTouch([this](QWidget* hit) { return hit == picture || hit == bar; });
        bar = new View(picture);
        bar->setFrame(QRectF(0, 200, 390, 100));
        bar->show();
        button = new Button(bar);
        button->setTitle(QStringLiteral("Back 10"));
        button->setFrame(QRectF(20, 20, 80, 60));
        button->show();
        connect(button, &Button::clicked, this, [this] { ++buttonClicks; });
        slider = new Slider(bar);
        slider->setAccessibleName(QStringLiteral("Position"));
        slider->setFrame(QRectF(120, 30, 250, 40));
        slider->show();
    }
    View* picture = nullptr;
    View* bar = nullptr;
    Button* button = nullptr;
    Slider* slider = nullptr;
    int pictureTaps = 0;
    int buttonClicks = 0;
};

class FadedViewsTest : public testing::Test {
protected:
    void SetUp() override {
        Animator::setEnabled(false);
        screen = new PlayerLikeScreen;
        window.setRootViewController(screen);
        window.show();
        QApplication::setActiveWindow(&window);
        test::waitFor([this] { return window.isActiveWindow(); }, 2000);
    }
    void TearDown() override { Animator::setEnabled(true); }

    void press(int key) {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != &window) {
            target = &window;
        }
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &up);
    }
    [[nodiscard]] QPointF centreOf(QWidget* w) const { return QPointF(w->mapTo(&window, w->rect().center())); }

    PhoneWindow window;
    PlayerLikeScreen* screen = nullptr;
};

struct FadeCase {
    const char* name;
    bool wholeBar;
    // Puts the bar (or the button in it) out of sight.
    std::function<void(PlayerLikeScreen&)> fade;
};

const FadeCase kFadeCases[] = {
    {"bar at alpha 0", true, [](PlayerLikeScreen& s) { s.bar->setAlpha(0); }},
    {"bar at alpha 0.005", true, [](PlayerLikeScreen& s) { s.bar->setAlpha(0.005); }},
    {"button at alpha 0", false, [](PlayerLikeScreen& s) { s.button->setAlpha(0); }},
    {"bar hidden", true, [](PlayerLikeScreen& s) { s.bar->hide(); }},
    // A fade that has begun counts at its end value: the controls are going away, a second tap must not press them.
    {"bar fading out", true,
     [](PlayerLikeScreen& s) {
         Animator::setEnabled(true);
         Animator::animate(60000, {{s.bar, "alpha", 0.0}});
         Animator::setEnabled(false);
     }},
};

} // namespace

TEST_F(FadedViewsTest, AFadedOrHiddenControlLetsTheTapThroughAndTakesNoFocus) {
    for (const FadeCase& c : kFadeCases) {
        SCOPED_TRACE(c.name);
        delete screen;
        screen = new PlayerLikeScreen;
        window.setRootViewController(screen);
        const QPointF onButton = centreOf(screen->button);
        const QPointF onSlider = centreOf(screen->slider);
        c.fade(*screen);

        test::Finger finger(&window);
        finger.tap(onButton);
        EXPECT_EQ(screen->buttonClicks, 0) << "the unseen button was pressed";
        EXPECT_EQ(screen->pictureTaps, 1) << "the tap reaches the picture beneath";
        finger.drag(onSlider, onSlider + QPointF(100, 0));
        EXPECT_EQ(screen->slider->value() == 0.0, c.wholeBar) << "only an unseen slider stays where it was";

        for (int i = 0; i < 4; ++i) {
            press(Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), screen->button) << "Tab reached the unseen button";
            if (c.wholeBar) {
                EXPECT_NE(QApplication::focusWidget(), screen->slider) << "Tab reached the unseen slider";
            }
        }
    }
}

TEST_F(FadedViewsTest, ShownAgainTheControlsTakeTapsAndFocus) {
    screen->bar->setAlpha(0);
    screen->bar->setAlpha(1);
    test::Finger finger(&window);
    finger.tap(centreOf(screen->button));
    EXPECT_EQ(screen->buttonClicks, 1);
    EXPECT_EQ(screen->pictureTaps, 0);

    // A fade-in counts at once: the controls are on their way, the viewer already aims at them.
    screen->bar->setAlpha(0);
    Animator::setEnabled(true);
    Animator::animate(60000, {{screen->bar, "alpha", 1.0}});
    Animator::setEnabled(false);
    finger.tap(centreOf(screen->button));
    EXPECT_EQ(screen->buttonClicks, 2);

    // Switched off on purpose, a view stays off whatever its alpha does.
    screen->button->setUserInteractionEnabled(false);
    screen->bar->setAlpha(0);
    screen->bar->setAlpha(1);
    EXPECT_FALSE(screen->button->isUserInteractionEnabled());
    finger.tap(centreOf(screen->button));
    EXPECT_EQ(screen->buttonClicks, 2);
}

TEST_F(FadedViewsTest, AFocusedControlThatFadesHandsTheFocusToWhatHoldsIt) {
    KeyboardNavigation::setFocusFromKeyboard(screen->button);
    ASSERT_EQ(QApplication::focusWidget(), screen->button);
    screen->bar->setAlpha(0);
    EXPECT_EQ(QApplication::focusWidget(), screen->picture) << "the focus stays where keys still mean something";
    press(Qt::Key_Space);
    EXPECT_EQ(screen->buttonClicks, 0) << "Space pressed the unseen button";
}

// A fade that waits before it starts, whose view goes away meanwhile, ends quietly: its completion still runs and
// Qt has nothing to warn about (an animation started without a target prints a warning per fade).
TEST(AnimatorTest, AViewDestroyedBeforeItsDelayedFadeStartsEndsTheFadeQuietly) {
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtWarningMsg) {
                warnings << message;
            }
        });
    std::optional<bool> completed;
    auto* view = new View;
    Animator::animate(
        10, {{view, "alpha", 0.0}}, Animator::Curve::easeInOut, [&](bool finished) { completed = finished; }, 10000);
    delete view;
    // Long before the delay is out, and unfinished: nothing is left to wait for (a pause left running would outlive
    // the view, and the process if it ends first), and a completion that chains another step must not take it for a
    // finished fade.
    EXPECT_TRUE(test::waitFor([&] { return completed.has_value(); }, 2000))
        << "the fade of a view that went away runs on";
    EXPECT_EQ(completed, std::optional<bool>(false));
    test::spin(40);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QStringLiteral("; ")).toStdString();
}
