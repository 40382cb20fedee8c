// A right-to-left layout mirrors every view: frames stay measured from the leading edge, which is the parent's
// right side, and a sideways drag moves towards the end from there.
#include "platform/ui/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace corvale;

namespace {

// The leftmost column of `image` that holds a dark pixel, or -1.
int firstInkColumn(const QImage& image) {
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128)
                return x;
    return -1;
}

} // namespace

TEST(RightToLeftLayoutTest, FramesAreMirroredInTheirParentAndFollowItsWidth) {
    View page;
    page.setFrame(QRectF(0, 0, 300, 200));
    auto* child = new View(&page);
    auto* grandchild = new View(child);
    child->setFrame(QRectF(10, 5, 50, 20));
    grandchild->setFrame(QRectF(4, 2, 10, 10));
    EXPECT_EQ(child->geometry(), QRect(10, 5, 50, 20));
    EXPECT_EQ(grandchild->geometry(), QRect(4, 2, 10, 10));

    page.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(child->geometry(), QRect(240, 5, 50, 20));
    EXPECT_EQ(grandchild->geometry(), QRect(36, 2, 10, 10));
    EXPECT_EQ(child->frame(), QRectF(10, 5, 50, 20)) << "the frame stays leading-relative";

    page.setFrame(QRectF(0, 0, 400, 200));
    EXPECT_EQ(child->geometry(), QRect(340, 5, 50, 20)) << "a wider parent moves its right edge";
    child->setTranslation(QPointF(20, 0));
    EXPECT_EQ(child->geometry(), QRect(320, 5, 50, 20)) << "a translation runs towards the trailing side";

    page.setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(child->geometry(), QRect(30, 5, 50, 20));
}

// A hidden view placed by geometry (a layer put under a sibling) gets no move or resize event until shown, so it
// has not told its frame; a right-to-left parent that is resized in the meantime must keep it where it was put.
TEST(RightToLeftLayoutTest, AHiddenChildPlacedByGeometryKeepsItsPlaceWhenTheParentIsResized) {
    View page;
    page.setLayoutDirection(Qt::RightToLeft);
    page.setFrame(QRectF(0, 0, 300, 60));
    auto* button = new View(&page);
    button->setFrame(QRectF(10, 5, 120, 50));
    auto* layer = new View(&page);
    layer->setGeometry(button->geometry());
    ASSERT_EQ(button->geometry(), QRect(170, 5, 120, 50));

    page.setFrame(QRectF(0, 0, 390, 60));
    EXPECT_EQ(button->geometry(), QRect(260, 5, 120, 50));
    EXPECT_EQ(layer->geometry(), button->geometry());
    EXPECT_EQ(layer->frame(), button->frame());

    // Placed at the width the page has when it shows: the page's first resize event knows no old width.
    auto* lateLayer = new View(&page);
    lateLayer->setGeometry(button->geometry());
    page.show();
    ASSERT_TRUE(test::waitFor([&] { return layer->isVisible(); }));
    EXPECT_EQ(lateLayer->geometry(), button->geometry());
    page.setFrame(QRectF(0, 0, 320, 60));
    EXPECT_EQ(layer->geometry(), button->geometry()) << "once shown it follows its frame";
    EXPECT_EQ(lateLayer->geometry(), button->geometry());
}

namespace {

// Turns the window while it is about to appear, as a player of a wide picture does: its presentation is still
// hidden then.
class TurningScreen final : public ViewController {
protected:
    void viewWillAppear(bool) override {
        if (auto* phone = qobject_cast<PhoneWindow*>(window()))
            phone->setOrientation(PhoneWindow::Orientation::landscape);
    }
};

} // namespace

// A screen presented over another covers the whole window after the window turns, in either direction, whether the
// window turned while the presentation was still hidden or after it showed.
TEST(RightToLeftLayoutTest, APresentedScreenCoversTheWindowAfterItTurns) {
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const bool turnsWhileHidden : {true, false}) {
            SCOPED_TRACE(testing::Message() << (direction == Qt::RightToLeft ? "rtl" : "ltr")
                                            << (turnsWhileHidden ? ", turned while hidden" : ", turned when shown"));
            Animator::setEnabled(false);
            PhoneWindow window;
            window.setLayoutDirection(direction);
            auto* root = new ViewController;
            window.setRootViewController(root);
            window.show();
            ASSERT_TRUE(test::waitFor([&] { return root->isVisibleOnScreen(); }));
            ViewController* screen = turnsWhileHidden ? new TurningScreen : new ViewController;
            screen->setModalPresentationStyle(ViewController::ModalPresentationStyle::fullScreen);
            auto* leading = new View(screen);
            leading->setFrame(QRectF(10, 10, 40, 40));
            root->present(screen, false);
            if (!turnsWhileHidden)
                window.setOrientation(PhoneWindow::Orientation::landscape);
            ASSERT_EQ(window.size(), QSize(844, 390));
            EXPECT_EQ(QRect(screen->mapTo(&window, QPoint(0, 0)), screen->size()), window.rect());
            const QPoint leadingAt = leading->mapTo(&window, QPoint(0, 0));
            EXPECT_EQ(leadingAt, direction == Qt::RightToLeft ? QPoint(844 - 50, 10) : QPoint(10, 10));

            window.setOrientation(PhoneWindow::Orientation::portrait);
            EXPECT_EQ(QRect(screen->mapTo(&window, QPoint(0, 0)), screen->size()), window.rect()) << "turned back";
            Animator::setEnabled(true);
        }
    }
}

TEST(RightToLeftLayoutTest, LeadingAlignedTextStartsAtTheRight) {
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        View page;
        page.setFrame(QRectF(0, 0, 300, 40));
        page.setLayoutDirection(direction);
        page.setBackgroundColor(DynamicColor(QColor(Qt::white)));
        auto* label = new Label(&page);
        label->setFrame(QRectF(0, 0, 300, 40));
        label->setTextColor(DynamicColor(QColor(Qt::black)));
        label->setText(QStringLiteral("IIII"));
        const auto ink = firstInkColumn(page.grab().toImage());
        ASSERT_GE(ink, 0);
        if (direction == Qt::RightToLeft)
            EXPECT_GT(ink, 200);
        else
            EXPECT_LT(ink, 20);
    }
}

TEST(RightToLeftLayoutTest, ASidewaysDragMovesTowardsTheEndFromTheLeadingSide) {
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        View page;
        page.setFrame(QRectF(0, 0, 300, 100));
        page.setLayoutDirection(direction);
        auto* strip = new ScrollView(&page);
        strip->setFrame(QRectF(0, 0, 300, 100));
        strip->setContentSize(QSizeF(900, 100));
        const qreal towardsEnd = direction == Qt::RightToLeft ? 120 : -120;
        strip->beginDrag();
        strip->dragBy(QPointF(towardsEnd, 0));
        strip->endDrag();
        EXPECT_EQ(strip->contentOffset(), QPointF(120, 0)) << (direction == Qt::RightToLeft ? "rtl" : "ltr");
    }
}

// A progress bar fills from the leading edge: from the right in a right-to-left interface.
TEST(RightToLeftLayoutTest, AProgressBarFillsFromTheLeadingEdge) {
    struct Case {
        Qt::LayoutDirection direction;
        double progress;
        int firstFilled; // the filled columns of a 200-point bar, by their middle row
        int lastFilled;
    };
    for (const auto& c : {Case{Qt::LeftToRight, 0.25, 0, 49}, Case{Qt::RightToLeft, 0.25, 150, 199},
                          Case{Qt::RightToLeft, 1.0, 0, 199}, Case{Qt::RightToLeft, 0.0, -1, -1}}) {
        SCOPED_TRACE(testing::Message() << (c.direction == Qt::RightToLeft ? "rtl " : "ltr ") << c.progress);
        View page;
        page.setFrame(QRectF(0, 0, 200, 20));
        page.setLayoutDirection(c.direction);
        auto* bar = new ProgressView(&page);
        bar->setFrame(QRectF(0, 0, 200, 20));
        bar->setTrackTintColor(DynamicColor(QColor(Qt::white)));
        bar->setProgressTintColor(DynamicColor(QColor(Qt::black)));
        bar->setProgress(c.progress);
        const QImage image = bar->grab().toImage();
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, image.height() / 2)) < 128) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        // The rounded ends are anti-aliased: a pixel either way.
        EXPECT_NEAR(first, c.firstFilled, 1);
        EXPECT_NEAR(last, c.lastFilled, 1);
    }
}
