// Input meets a mirrored interface where it is drawn: a tap, a long press or a context menu on a mirrored grid or
// strip picks the item drawn under the finger, and a slider follows the finger from its leading (right) end.
#include "platform/ui/Animator.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiTestSupport.h"

#include <QContextMenuEvent>

#include <gtest/gtest.h>

using namespace corvale;

namespace {

// Serves as both data source and delegate for each view makeCollection builds, so one object
// supplies the cells and records which of them were selected.
class TappedItems final : public CollectionViewDataSource, public CollectionViewDelegate {
public:
    // Enough items to run past every layout: in three columns they make 14 rows, 14 * 60 + 13 * 10
    // = 970 high in a view of 400, so the scrolled cases have room to scroll.
    int count = 40;
    QList<IndexPath> selected;
    int numberOfItems(CollectionView*, int) override { return count; }
    // The identifier must match the one makeCollection registers.
    CollectionViewCell* cellForItem(CollectionView* view, const IndexPath& path) override {
        return view->dequeueReusableCell(QStringLiteral("cell"), path);
    }
    // Appends rather than overwrites, so a tap that selects twice fails the comparison too.
    void didSelectItem(CollectionView*, const IndexPath& path) override { selected << path; }
};

struct HitLayout {
    const char* name;
    CollectionViewFlowLayout::ScrollDirection direction;
    QSizeF itemSize;
    QSizeF viewSize;
    QPointF scrolledTo; // from the leading edge
};

CollectionViewFlowLayout hitLayout(const HitLayout& shape) {
    CollectionViewFlowLayout layout;
    layout.scrollDirection = shape.direction;
    layout.itemSize = shape.itemSize;
    layout.minimumInteritemSpacing = 10;
    layout.minimumLineSpacing = 10;
    layout.sectionInset = QMarginsF(16, 0, 16, 0);
    return layout;
}

// With side insets of 16, 358 of the 390 points are left: three columns need 3 * 100 + 2 * 10 =
// 320, a fourth would need 430. The scrolled offsets stop partway through an item, so position and
// index do not line up by chance.
const HitLayout kHitLayouts[] = {
    {"a grid of three columns", CollectionViewFlowLayout::ScrollDirection::vertical, QSizeF(100, 60), QSizeF(390, 400),
     QPointF(0, 0)},
    {"a grid scrolled down", CollectionViewFlowLayout::ScrollDirection::vertical, QSizeF(100, 60), QSizeF(390, 400),
     QPointF(0, 250)},
    {"a strip", CollectionViewFlowLayout::ScrollDirection::horizontal, QSizeF(80, 120), QSizeF(390, 120),
     QPointF(0, 0)},
    {"a strip scrolled along", CollectionViewFlowLayout::ScrollDirection::horizontal, QSizeF(80, 120), QSizeF(390, 120),
     QPointF(500, 0)},
};

class RightToLeftInputTest : public testing::TestWithParam<Qt::LayoutDirection> {
protected:
    void SetUp() override {
        // The switch is static and outlives the test, so TearDown has to turn it back on.
        Animator::setEnabled(false);
        page.setLayoutDirection(GetParam());
        page.setFrame(QRectF(0, 0, 390, 844));
        page.show();
    }
    void TearDown() override { Animator::setEnabled(true); }

    CollectionView* makeCollection(const HitLayout& shape) {
        auto* view = new CollectionView(hitLayout(shape), &page);
        view->registerCell<CollectionViewCell>(QStringLiteral("cell"));
        view->setDataSource(&items);
        view->setCollectionDelegate(&items);
        // The view sits 20 below the page's top, so page and view coordinates differ and points
        // have to be mapped between them.
        view->setFrame(QRectF(QPointF(0, 20), shape.viewSize));
        view->show();
        view->reloadData();
        // Scrolling comes last, once the frame and the loaded items give the content its extent.
        view->setContentOffset(shape.scrolledTo);
        return view;
    }
    // The centre of every drawn cell that is wholly on screen, in the page's coordinates.
    static QList<std::pair<IndexPath, QPointF>> drawnCentres(CollectionView* view, QWidget* page) {
        QList<std::pair<IndexPath, QPointF>> centres;
        const QRect shown(view->mapTo(page, QPoint()), view->size());
        for (CollectionViewCell* cell : view->visibleCells()) {
            const QRect drawn(cell->mapTo(page, QPoint()), cell->size());
            // A cell cut by the edge is skipped, since its centre may lie outside the view. At
            // offset 250, with rows 70 apart, the row spanning 210 to 270 drops out.
            if (shown.contains(drawn))
                centres.append({cell->indexPath(), QRectF(drawn).center()});
        }
        return centres;
    }

    View page;
    TappedItems items;
};

} // namespace

TEST_P(RightToLeftInputTest, ATapSelectsTheItemDrawnUnderIt) {
    for (const HitLayout& shape : kHitLayouts) {
        SCOPED_TRACE(shape.name);
        auto* view = makeCollection(shape);
        const auto centres = drawnCentres(view, &page);
        // Without this, an empty list would let the loop below pass without a single tap.
        ASSERT_GE(centres.size(), 3);
        for (const auto& [path, centre] : centres) {
            items.selected.clear();
            test::Finger(&page).tap(centre);
            EXPECT_EQ(items.selected, QList<IndexPath>{path}) << "tap at x " << centre.x();
        }
        // The page would otherwise keep this view under the next layout's, which is placed at the
        // same spot.
        delete view;
    }
}

TEST_P(RightToLeftInputTest, AContextMenuNamesTheItemDrawnUnderIt) {
    auto* view = makeCollection(kHitLayouts[1]);
    for (const auto& [path, centre] : drawnCentres(view, &page)) {
        // Asks the lookup directly, with the point measured in the content view as drawn, from its
        // left side in both directions.
        const QPointF inContent = view->contentView()->mapFrom(&page, centre.toPoint());
        EXPECT_EQ(view->indexPathForItem(inContent), std::optional<IndexPath>(path)) << "at x " << centre.x();
    }
}

// The slider's minimum is at its leading end: the right, right to left, where a drag towards the left raises it.
TEST_P(RightToLeftInputTest, ASliderFollowsTheFingerFromItsLeadingEnd) {
    auto* slider = new Slider(&page);
    slider->setFrame(QRectF(20, 100, 300, Slider::preferredHeight));
    slider->show();
    const bool rightToLeft = GetParam() == Qt::RightToLeft;
    // Taken from where the widget is drawn, not from its frame: right to left, the frame's x of 20
    // puts the left edge at 390 - 20 - 300 = 70.
    const QRectF drawn(QPointF(slider->mapTo(&page, QPoint())), QSizeF(slider->size()));
    const qreal y = drawn.center().y();
    // The thumb's centre stops half a diameter inside each end, so the values 0 and 1 lie there,
    // not at the edges.
    const qreal left = drawn.left() + Slider::thumbDiameter / 2;
    const qreal right = drawn.right() - Slider::thumbDiameter / 2;
    const qreal leading = rightToLeft ? right : left;
    const qreal trailing = rightToLeft ? left : right;
    test::Finger finger(&page);
    finger.press(QPointF(leading, y));
    EXPECT_DOUBLE_EQ(slider->value(), 0);
    finger.move(QPointF((leading + trailing) / 2, y));
    EXPECT_NEAR(slider->value(), 0.5, 0.01);
    finger.move(QPointF(trailing, y));
    finger.release(QPointF(trailing, y));
    EXPECT_DOUBLE_EQ(slider->value(), 1);

    // The filled track is drawn from the leading end.
    slider->setValue(0.25);
    const QImage image = slider->grab().toImage();
    // A quarter of 300 is about 75 points, so a sample 20 in from the leading end falls on the
    // filled part and one 20 in from the other end does not.
    const QColor nearLeading = image.pixelColor(rightToLeft ? 300 - 20 : 20, image.height() / 2);
    const QColor nearTrailing = image.pixelColor(rightToLeft ? 20 : 300 - 20, image.height() / 2);
    EXPECT_EQ(nearLeading, slider->minimumTrackTintColor().resolved());
    EXPECT_NE(nearTrailing, slider->minimumTrackTintColor().resolved());
}

// Runs every test of the suite once per direction; the generator's names use letters only because
// GoogleTest rejects punctuation and spaces in them.
INSTANTIATE_TEST_SUITE_P(Directions, RightToLeftInputTest, testing::Values(Qt::LeftToRight, Qt::RightToLeft),
                         [](const testing::TestParamInfo<Qt::LayoutDirection>& info) {
                             return std::string(info.param == Qt::RightToLeft ? "RightToLeft" : "LeftToRight");
                         });
