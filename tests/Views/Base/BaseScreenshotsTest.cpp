// Renders each shared component and sheet in dark appearance at phone size into $CORVALE_SCREENSHOTS.
#include "CardFixtures.h"
#include "Views/Base/BaseSectionHeaderView.h"
#include "Views/Base/EmptyStateView.h"
#include "Views/Base/MenuGridSheetViewController.h"
#include "Views/Base/OptionListSheetViewController.h"
#include "Views/Base/SettingsItemCell.h"
#include "Views/Base/ShimmerLoadingView.h"
#include "Views/Base/UIColor.h"
#include "Views/Base/VideoCollectionViewCell.h"
#include "Views/Base/VideoGridCollectionViewCell.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/SystemColor.h"
#include "platform/ui/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace corvale;

namespace {

// A screen full of grid cards, the kind of page the sheets open over.
class GridScreen final : public ViewController, public CollectionViewDataSource, public CollectionViewDelegate {
public:
    explicit GridScreen(const test::PosterServer& posters)
        : posters_(posters) {
        setBackgroundColor(UIColor::appBackground());
        CollectionViewFlowLayout layout;
        // Two columns fill a width of 390: 16 + 171 + 16 + 171 + 16. Changing the item width, the
        // spacing or the side insets on their own breaks that sum, and the row may no longer hold
        // two cards.
        layout.itemSize = QSizeF(171, 150);
        layout.minimumInteritemSpacing = 16;
        layout.minimumLineSpacing = 16;
        layout.sectionInset = QMarginsF(16, 63, 16, 16);
        grid_ = new CollectionView(layout, this);
        // The identifier has to match the one cellForItem dequeues with, and the class registered
        // here is what makes the static_cast there valid.
        grid_->registerCell<VideoGridCollectionViewCell>(QStringLiteral("grid"));
        grid_->setDataSource(this);
        grid_->setCollectionDelegate(this);
    }
    int numberOfItems(CollectionView*, int) override { return 40; }
    CollectionViewCell* cellForItem(CollectionView* view, const IndexPath& path) override {
        auto* cell = static_cast<VideoGridCollectionViewCell*>(view->dequeueReusableCell(QStringLiteral("grid"), path));
        static const QStringList titles{
            QStringLiteral("总裁的秘密恋人"),           QStringLiteral("The Heiress Returns"),
            QStringLiteral("重生之我是大小姐"),         QStringLiteral("Midnight Contract Marriage"),
            QStringLiteral("闪婚后，大佬每天都在装穷"), QStringLiteral("Revenge of the Queen")};
        // A new record is built for each request, so a reused cell is filled from this item alone
        // and nothing carries over from the item it showed before.
        test::CardShow show;
        // The index wraps over the six titles, so item 7 gets title 1. Chinese and English titles
        // alternate, which puts both scripts side by side in the picture.
        show.title = titles[path.item % titles.size()];
        show.cover = posters_.url(path.item);
        // Multiplication and remainder bind tighter than the addition, so scores stay between 70
        // and 98. Item 10 gives 30 % 29 = 1, hence 71.
        show.score = QString::number(70 + path.item * 3 % 29);
        show.subCnt = path.item % 2;
        show.genres = test::genresNamed({QStringLiteral("Drama"), QStringLiteral("Romance"), QStringLiteral("CEO")});
        show.year = QStringLiteral("2024");
        cell->fill(show);
        return cell;
    }
    CollectionView* grid() const { return grid_; }

protected:
    void viewDidLayoutSubviews() override {
        grid_->setFrame(QRectF(rect()));
        // Data is loaded once, on the first layout pass, after the grid has received its frame.
        // Later passes only resize the grid and do not reload it.
        if (!loaded_) {
            loaded_ = true;
            grid_->show();
            grid_->reloadData();
        }
    }

private:
    // Held by reference and read whenever a cell is filled, so the server must outlive this
    // screen.
    const test::PosterServer& posters_;
    CollectionView* grid_;
    bool loaded_ = false;
};

// The tests produce pictures but do not compare them with anything; the one assertion below only
// checks that the grid has cells on screen.
class BaseScreenshotsTest : public testing::Test {
protected:
    void SetUp() override {
        // Set before a test body builds any view, so colours looked up during construction already
        // see the dark style.
        Appearance::setCurrent(Appearance::Style::dark);
        // With animations off, a sheet presented as animated can be captured after a short spin.
        // The switch is global, so TearDown turns it back on for whatever runs next.
        Animator::setEnabled(false);
    }
    void TearDown() override { Animator::setEnabled(true); }

    // Lets pictures arrive and shimmers go before the picture is taken.
    static void settle() {
        // The count is also zero before any download has begun, so call settle only after the
        // views are filled and shown. The result of the wait is not checked: if the limit runs
        // out, the test carries on and takes the picture as it is.
        test::waitFor([] { return ImageLoader::shared().pendingDownloadCount() == 0; }, 5000);
        test::spin(150);
    }
};

TEST_F(BaseScreenshotsTest, SheetsOverAGridOfCards) {
    // Declared before the window so that it is destroyed after it; locals go in reverse order, and
    // the cards still refer to this server.
    test::PosterServer posters;
    PhoneWindow window;
    auto* screen = new GridScreen(posters);
    window.setRootViewController(screen);
    window.show();
    settle();
    test::saveScreenshot(&window, QStringLiteral("base-video-grid"));
    // Stops the test before the sheets if the grid is nearly empty, since they would then be
    // pictured over a blank page. It comes after the first screenshot, so that call has already
    // run when the check fails.
    ASSERT_GT(screen->grid()->visibleCells().size(), 4);

    // The entries vary on purpose: one title is much longer than the rest, and the last has no
    // image, so the sheet must lay out both cases.
    std::vector<MenuGridSheetViewController::MenuItem> items{
        {QStringLiteral("Subtitles"), Image::systemNamed(QStringLiteral("captions.bubble")), {}},
        {QStringLiteral("Download"), Image::systemNamed(QStringLiteral("arrow.down.circle")), {}},
        {QStringLiteral("Speed"), Image::systemNamed(QStringLiteral("forward.end.fill")), {}},
        {QStringLiteral("Resolution"), Image::systemNamed(QStringLiteral("film.stack.fill")), {}},
        {QStringLiteral("Picture in Picture"),
         Image::systemNamed(QStringLiteral("arrow.up.left.and.arrow.down.right")),
         {}},
        {QStringLiteral("Feedback"), std::nullopt, {}},
    };
    auto* menu = new MenuGridSheetViewController(items);
    screen->present(menu, true);
    test::spin(50);
    test::saveScreenshot(&window, QStringLiteral("base-menu-grid-sheet"));
    // The menu is dismissed before the next sheet is presented, so each picture has a single sheet
    // over the grid.
    screen->dismiss(false);

    // Each label is paired with its speed times 100. The separate 100 after the list is the value
    // belonging to "1.0x", not a position in the list. The callback is empty because the test
    // picks no option.
    auto* options = new OptionListSheetViewController(QStringLiteral("Playback speed"),
                                                      {{QStringLiteral("0.5x"), 50},
                                                       {QStringLiteral("1.0x"), 100},
                                                       {QStringLiteral("1.5x"), 150},
                                                       {QStringLiteral("2.0x"), 200}},
                                                      100, [](int) {});
    screen->present(options, true);
    test::spin(50);
    test::saveScreenshot(&window, QStringLiteral("base-option-list-sheet"));
    screen->dismiss(false);
}

TEST_F(BaseScreenshotsTest, CardsEmptyStateHeaderAndSettingsRows) {
    test::PosterServer posters;
    View page;
    page.setBackgroundColor(UIColor::appBackground());
    page.resize(390, 844);

    auto* header = new BaseSectionHeaderView(&page);
    header->titleLabel()->setText(QStringLiteral("Trending now"));
    header->actionButton()->setTitle(QStringLiteral("See all"));
    header->setFrame(QRectF(0, 20, 390, 40));

    std::vector<VideoCollectionViewCell*> portraits;
    for (int i = 0; i < 3; ++i) {
        auto* cell = BaseCollectionViewCell::create<VideoCollectionViewCell>();
        cell->setParent(&page);
        // Cards start at 16, 138 and 260: each is 110 wide with a gap of 12, and the last ends at
        // 370, inside the page width of 390.
        cell->setFrame(QRectF(16 + i * 122, 70, 110, 190));
        test::CardShow show;
        show.title =
            i == 0 ? QStringLiteral("霸道总裁爱上我") : QStringLiteral("A Very Long Drama Title That Wraps Twice");
        // The number also seeds the poster's colours. Seeds 10, 11 and 12 give starting hues of
        // 110, 157 and 204, so the three covers are easy to tell apart.
        show.cover = posters.url(10 + i);
        show.subCnt = i;
        show.genres = test::genresNamed({QStringLiteral("Drama"), QStringLiteral("Romance")});
        // The third card has no year. The other branch is spelled out as an optional because
        // nullopt and a plain QString have no common type for the conditional.
        show.year = i == 2 ? std::nullopt : std::optional<QString>(QStringLiteral("2024"));
        cell->fill(show);
        cell->show();
        portraits.push_back(cell);
    }

    auto* grid = new VideoGridCollectionViewCell(&page);
    grid->setFrame(QRectF(16, 280, 171, 150));
    test::CardShow gridShow;
    gridShow.title = QStringLiteral("Midnight Contract Marriage");
    gridShow.cover = posters.url(3);
    gridShow.score = QStringLiteral("85");
    gridShow.subCnt = 3;
    gridShow.genres = test::genresNamed(
        {QStringLiteral("Drama"), QStringLiteral("Romance"), QStringLiteral("CEO"), QStringLiteral("Revenge")});
    gridShow.year = QStringLiteral("2023");
    grid->fill(gridShow);
    grid->show();

    auto* loading = new VideoGridCollectionViewCell(&page);
    loading->setFrame(QRectF(203, 280, 171, 150));
    // Cover, score and year are left unset and the count stays 0, so this card shows the sparse
    // case next to the fully filled one.
    test::CardShow noCover;
    noCover.title = QStringLiteral("No cover yet");
    noCover.genres = test::genresNamed({QStringLiteral("Comedy")});
    loading->fill(noCover);
    loading->show();

    // Adds one full-width row at y and returns its bottom edge, which the caller passes as the
    // next y, so rows stack without gaps whatever their heights. The row is configured before its
    // preferred height is asked for, so the height can take its texts into account.
    const auto addRow = [&](qreal y, const SettingsItemCell::ViewModel& model) {
        auto* row = new SettingsItemCell(&page);
        row->configure(model, {});
        row->setBackgroundColor(UIColor::appCardBackground());
        row->setFrame(QRectF(0, y, 390, row->preferredHeight(390)));
        row->show();
        return row->frame().bottom();
    };
    // Leaves 20 below the grid cards, which end at 280 + 150 = 430.
    qreal y = 450;
    y = addRow(y, {QStringLiteral("gearshape.fill"), SystemColor::white(), SystemColor::systemBlue(),
                   QStringLiteral("Language"), std::nullopt, QStringLiteral("English"), false, false, true});
    // The only row with a real second line of text, and its three flags are the reverse of those
    // in the other rows.
    y = addRow(y, {QStringLiteral("arrow.down.circle.fill"), SystemColor::white(), SystemColor::systemGreen(),
                   QStringLiteral("Download on Wi-Fi only"), QStringLiteral("Saves mobile data"), std::nullopt, true,
                   true, false});
    y = addRow(y, {QStringLiteral("trash.fill"), SystemColor::white(), SystemColor::systemRed(),
                   QStringLiteral("Clear cache"), std::nullopt, QStringLiteral("23.4 MB"), false, false, true});
    // Covers a row without an icon whose second line is only spaces, a case distinct from the
    // missing text used in other rows.
    y = addRow(y, {std::nullopt, SystemColor::white(), UIColor::appPrimary(), QStringLiteral("No icon"),
                   QStringLiteral("   "), std::nullopt, false, false, true});

    page.show();
    settle();
    test::saveScreenshot(&page, QStringLiteral("base-cards-header-settings"));

    View emptyPage;
    emptyPage.setBackgroundColor(UIColor::appBackground());
    emptyPage.resize(390, 844);
    auto* empty = new EmptyStateView(&emptyPage);
    empty->setFrame(QRectF(emptyPage.rect()));
    empty->iconImageView()->setImage(Image::systemNamed(QStringLiteral("tray"), 80));
    empty->messageLabel()->setText(QStringLiteral("Nothing here yet. Shows you favourite will appear on this page."));
    empty->refreshButton()->show();
    emptyPage.show();
    // Nothing is downloaded for this page, so a short spin replaces settle.
    test::spin(20);
    test::saveScreenshot(&emptyPage, QStringLiteral("base-empty-state"));

    View shimmerPage;
    shimmerPage.setBackgroundColor(UIColor::appBackground());
    shimmerPage.resize(390, 300);
    auto* host = new View(&shimmerPage);
    host->setCornerRadius(12);
    // Only the top corners are rounded, so the picture shows whether the shimmer follows the
    // host's shape there and stays square at the bottom.
    host->setMaskedCorners(View::topLeft | View::topRight);
    host->setFrame(QRectF(16, 16, 171, 96));
    host->show();
    // Started once the host has its size and corners, so the shimmer can take both from it.
    showShimmer(host);
    shimmerPage.show();
    // A fixed spin is used because the shimmer itself is the subject and must still be running
    // when the picture is taken.
    test::spin(400);
    test::saveScreenshot(&shimmerPage, QStringLiteral("base-shimmer"));
}

} // namespace
