#include "Views/EpisodeCell.h"

#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace corvale;

namespace {

TEST(EpisodeCellTest, HighlightIsWorkedOutAtEveryConfigurationAndGoneAfterReuse) {
    auto* cell = BaseCollectionViewCell::create<EpisodeCell>();
    cell->setFrame(QRectF(0, 0, 48, 48));
    cell->show();

    cell->configure(3, true);
    EXPECT_EQ(cell->numberLabel()->text(), QStringLiteral("3"));
    EXPECT_EQ(cell->contentView()->backgroundColor(), SystemColor::systemBlue());
    EXPECT_EQ(cell->numberLabel()->textColor(), SystemColor::white());
    EXPECT_EQ(cell->contentView()->borderWidth(), 0);
    // The lift eases in over 0.2 s.
    ASSERT_TRUE(test::waitFor([&] { return cell->scale() == EpisodeCell::highlightedScale; }));
    EXPECT_NEAR(cell->contentView()->frame().width(), 48 * EpisodeCell::highlightedScale, 0.01);
    EXPECT_NEAR(cell->contentView()->frame().center().x(), 24, 0.01);

    cell->prepareForReuse();
    EXPECT_DOUBLE_EQ(cell->scale(), 1);
    EXPECT_EQ(cell->contentView()->frame(), QRectF(0, 0, 48, 48));

    cell->configure(12, false);
    EXPECT_EQ(cell->numberLabel()->text(), QStringLiteral("12"));
    EXPECT_EQ(cell->contentView()->backgroundColor(), SystemColor::secondarySystemGroupedBackground());
    EXPECT_EQ(cell->numberLabel()->textColor(), SystemColor::label());
    EXPECT_DOUBLE_EQ(cell->contentView()->borderWidth(), 0.5);
    EXPECT_FALSE(cell->isChipHighlighted());
    // A reused chip that gets a longer number is laid out again, so its label is not cut to nothing.
    EXPECT_GE(cell->numberLabel()->frame().width(), cell->numberLabel()->sizeThatFits(-1).width());
    EXPECT_NEAR(cell->numberLabel()->frame().center().x(), 24, 0.5);
    delete cell;
}

} // namespace
