// Controls that place a part of their own by hand (not by a mirrored frame) put it on the reading side: the search
// field's text clear of its magnifying glass, a row's disclosure chevron beside its content, the back button's
// chevron, the order of segments.
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Switch.h"
#include "platform/ui/SystemColor.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/ViewController.h"

#include <QImage>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace corvale;

TEST(RightToLeftControlsTest, TheSearchFieldKeepsClearOfTheGlass) {
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        View page;
        page.setLayoutDirection(direction);
        page.setFrame(QRectF(0, 0, 390, 200));
        auto* bar = new SearchBar(&page);
        bar->setFrame(QRectF(0, 0, 390, SearchBar::preferredHeight));
        page.show();
        ImageView* glass = bar->findChild<ImageView*>();
        ASSERT_NE(glass, nullptr);
        const QRect glassRect(glass->mapTo(bar, QPoint()), glass->size());
        const QRect fieldRect(bar->textField()->mapTo(bar, QPoint()), bar->textField()->size());
        const char* name = direction == Qt::LeftToRight ? "left to right" : "right to left";
        EXPECT_FALSE(glassRect.intersects(fieldRect)) << name;
        EXPECT_EQ(glassRect.center().x() > bar->width() / 2, direction == Qt::RightToLeft) << name;
        EXPECT_GT(fieldRect.width(), 300) << name;
    }
}

// Right to left the row's content stands on the right, so the chevron is drawn on the left (where it was drawn on
// the right, under the content, it never showed).
TEST(RightToLeftControlsTest, TheDisclosureChevronStandsOnTheTrailingSide) {
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        View page;
        page.setLayoutDirection(direction);
        page.setFrame(QRectF(0, 0, 390, 44));
        auto* row = new TableViewCell(&page);
        row->setBackgroundColor(SystemColor::black());
        row->contentView()->setBackgroundColor(SystemColor::black());
        row->setAccessoryType(TableViewCell::AccessoryType::disclosureIndicator);
        row->setFrame(QRectF(0, 0, 390, 44));
        page.show();
        const QImage image = row->grab().toImage();
        int left = 0, right = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) > 60)
                    ++(x < image.width() / 2 ? left : right);
            }
        }
        const char* name = direction == Qt::LeftToRight ? "left to right" : "right to left";
        EXPECT_GT(direction == Qt::RightToLeft ? left : right, 10) << name << ": no chevron on the trailing side";
        EXPECT_EQ(direction == Qt::RightToLeft ? right : left, 0) << name;
    }
}

// The back button stands at the leading edge, and points the way back: to the right, right to left.
TEST(RightToLeftControlsTest, TheBackButtonPointsTowardsItsOwnEdge) {
    Animator::setEnabled(false);
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const char* name = direction == Qt::LeftToRight ? "left to right" : "right to left";
        PhoneWindow window;
        window.setLayoutDirection(direction);
        auto* nav = new NavigationController(new ViewController);
        window.setRootViewController(nav);
        window.show();
        nav->pushViewController(new ViewController, false);
        auto* back = window.findChild<Button*>(QStringLiteral("navigationBackButton"));
        ASSERT_TRUE(back && back->isVisibleTo(&window)) << name;
        const bool onTheRight = back->mapTo(&window, QPoint()).x() > window.width() / 2;
        EXPECT_EQ(onTheRight, direction == Qt::RightToLeft) << name;
        EXPECT_EQ(back->image().symbolName(),
                  direction == Qt::RightToLeft ? QStringLiteral("chevron.right") : QStringLiteral("chevron.left"))
            << name;
        // A language chosen while the bar exists turns it too.
        window.setLayoutDirection(direction == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
        EXPECT_EQ(back->image().symbolName(),
                  direction == Qt::RightToLeft ? QStringLiteral("chevron.left") : QStringLiteral("chevron.right"))
            << name;
    }
    Animator::setEnabled(true);
}

// Segments are read from the leading edge: the first stands on the right, right to left, where a tap chooses it
// and the arrow keys move the way they point.
TEST(RightToLeftControlsTest, TheFirstSegmentStandsAtTheLeadingEdge) {
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const char* name = direction == Qt::LeftToRight ? "left to right" : "right to left";
        View page;
        page.setLayoutDirection(direction);
        page.setFrame(QRectF(0, 0, 300, 40));
        auto* control = new SegmentedControl({QStringLiteral("One"), QStringLiteral("Two")}, &page);
        control->setFrame(QRectF(0, 0, 300, 32));
        page.show();
        QList<int> chosen;
        QObject::connect(control, &SegmentedControl::valueChanged, [&](int index) { chosen << index; });
        const QPointF left(75, 16);
        const QPointF right(225, 16);
        test::Finger(&page).tap(direction == Qt::RightToLeft ? left : right);
        EXPECT_EQ(chosen, QList<int>{1}) << name << ": the second segment is on the trailing side";
        // The chosen segment's highlight is drawn where it is tapped.
        const QImage image = control->grab().toImage();
        const int highlighted = qGray(image.pixel(direction == Qt::RightToLeft ? 40 : 260, 4));
        const int plain = qGray(image.pixel(direction == Qt::RightToLeft ? 260 : 40, 4));
        EXPECT_GT(highlighted, plain) << name;
    }
}

namespace {

// The share of bright pixels of `widget` that lie in its left half.
double brightShareOnTheLeft(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    double left = 0, all = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 250 && qAlpha(image.pixel(x, y)) > 250) {
                ++all;
                if (x < image.width() / 2)
                    ++left;
            }
        }
    }
    return all > 0 ? left / all : -1;
}

} // namespace

// State drawn from a side follows the reading direction: a switch that is on has its knob at the trailing end, and
// the first page's dot stands at the leading end.
TEST(RightToLeftControlsTest, SwitchesAndPageDotsReadFromTheLeadingEdge) {
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const char* name = direction == Qt::LeftToRight ? "left to right" : "right to left";
        const bool rightToLeft = direction == Qt::RightToLeft;
        View page;
        page.setLayoutDirection(direction);
        page.setBackgroundColor(SystemColor::black());
        page.setFrame(QRectF(0, 0, 300, 100));
        auto* toggle = new Switch(&page);
        toggle->setFrame(QRectF(0, 0, 51, 31));
        toggle->setOnTintColor(SystemColor::black());
        toggle->setOn(true);
        auto* dots = new PageControl(&page);
        dots->setNumberOfPages(5);
        dots->setCurrentPage(0);
        dots->setCurrentPageIndicatorTintColor(SystemColor::white());
        dots->setPageIndicatorTintColor(SystemColor::black());
        dots->setFrame(QRectF(0, 40, 200, 26));
        page.show();
        const double knobLeft = brightShareOnTheLeft(toggle);
        EXPECT_EQ(knobLeft > 0.5, rightToLeft) << name << ": the knob of a switch that is on";
        const double dotLeft = brightShareOnTheLeft(dots);
        EXPECT_EQ(dotLeft < 0.5, rightToLeft) << name << ": the first page's dot";
    }
}
