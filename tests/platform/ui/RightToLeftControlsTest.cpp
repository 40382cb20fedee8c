// Controls that place a part of their own by hand (not by a mirrored frame) put it on the reading side: the search
// field's text clear of its magnifying glass, a row's disclosure chevron beside its content.
#include "platform/ui/ImageView.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/SystemColor.h"
#include "platform/ui/TableViewCell.h"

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
