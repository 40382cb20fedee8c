// The favourites grid over the shared favourites store: empty and filtered states, opening a show, edit mode whose
// selection names shows (never grid positions), removal from the long-press menu and clearing all.
#include "Controllers/FavoritesViewController.h"
#include "LibraryTestSupport.h"
#include "Models/Video.h"
#include "Services/FavoriteService.h"
#include "Views/Base/EmptyStateView.h"
#include "Views/Library/FavoriteCardCell.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/SystemColor.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTimer>

using namespace corvale;
using namespace corvale::test;

namespace {

// Each case fills the shared store first, then calls open(), which sets screen and host. The
// helpers below read screen, a plain pointer that is null until then, so none of them may run
// before open(). Cases share one store, so they count on finding it empty at the start.
class FavoritesViewControllerTest : public ::testing::Test {
protected:
    std::unique_ptr<LibraryWindow> host;
    FavoritesViewController* screen = nullptr;
    // Grows by one page whenever the screen opens a show, in the order of opening, so its size
    // tells whether a tap led anywhere.
    QList<VideoDetailViewController*> pages;

    // secondsAgo counts back from now, so a larger number makes an older favourite. The grid puts
    // the newest first: favourites added 300, 200 and 100 seconds ago appear in the reverse of
    // that order.
    static void addFavorite(const QString& id, const QString& title, qint64 secondsAgo,
                            std::optional<QString> category = std::nullopt,
                            std::optional<QString> description = std::nullopt) {
        Video video;
        video.id = id;
        video.title = title;
        video.category = category;
        video.description = description;
        // A failed ASSERT leaves this helper but not the case that called it, so the case would go
        // on with a favourite missing.
        ASSERT_TRUE(FavoriteService::shared().addFavoriteWithDate(
            video, QDateTime::currentDateTimeUtc().addSecs(-secondsAgo), false));
    }
    void open() {
        FavoritesViewController::Dependencies deps;
        // The page is noted before it is handed over, so a case can read the videoData the screen
        // gave it afterwards. The lambda writes to a field of the fixture, which therefore has to
        // outlive the screen.
        deps.makeShowPage = [this] {
            pages << quietShowPage();
            return pages.last();
        };
        screen = new FavoritesViewController(deps);
        host = std::make_unique<LibraryWindow>(screen);
    }
    // The window goes here because members are destroyed in reverse order: left alone, pages would
    // be gone before host, while the screen's page factory still refers to it.
    void TearDown() override { host.reset(); }
    // Keeps the order of the grid, so comparing the result checks both the filter and the sorting.
    QStringList shownIds() const {
        QStringList ids;
        for (const auto& f : screen->shownFavorites())
            ids << f.id;
        return ids;
    }
    // Works in both directions. The earlier state is read first, and the wait ends when the flag
    // has flipped and the left bar button agrees with it: present when entering edit mode, gone
    // when leaving. Checking the flag alone would let a case continue before the bar has changed.
    void toggleEdit() {
        const bool was = screen->isEditing();
        screen->toggleEditMode();
        ASSERT_TRUE(waitFor([&] {
            return screen->isEditing() != was && (screen->navigationItem()->leftBarButtonItem() != nullptr) == !was;
        }));
    }
};

TEST_F(FavoritesViewControllerTest, NoFavouritesShowTheBrokenHeartAndDisableEditing) {
    open();
    EXPECT_TRUE(screen->emptyView()->isVisible());
    EXPECT_FALSE(screen->collectionView()->isVisible());
    EXPECT_EQ(screen->emptyView()->messageLabel()->text(), Localization::text("favoritesEmptyMessage"));
    // Outside edit mode the right button starts editing, which has no use without favourites. In
    // edit mode the same place holds the delete button with its count.
    EXPECT_FALSE(screen->navigationItem()->rightBarButtonItem()->isEnabled());
    host->screenshot(QStringLiteral("favorites-empty"));
}

TEST_F(FavoritesViewControllerTest, SearchMatchesTitleDescriptionOrCategoryIgnoringCase) {
    addFavorite(QStringLiteral("1"), QStringLiteral("Midnight Bride"), 300, QStringLiteral("Romance"));
    addFavorite(QStringLiteral("2"), QStringLiteral("The Heir"), 200, QStringLiteral("Drama"),
                QStringLiteral("A long-lost son returns"));
    addFavorite(QStringLiteral("3"), QStringLiteral("Second Chance"), 100, std::nullopt, QStringLiteral("Revenge"));
    open();
    EXPECT_EQ(shownIds(), (QStringList{"3", "2", "1"}));
    host->screenshot(QStringLiteral("favorites-grid"));
    // "drama" is found in a category, "lost son" in the middle of a description, and "e" in all
    // three titles, which also shows that filtering keeps the newest-first order. Each query runs
    // against the full list: "drama" finds show 2 although "BRIDE" had just filtered it out.
    const std::pair<const char*, QStringList> cases[] = {
        {"BRIDE", {"1"}}, {"drama", {"2"}}, {"lost son", {"2"}}, {"revenge", {"3"}}, {"e", {"3", "2", "1"}},
    };
    for (const auto& [query, expected] : cases) {
        SCOPED_TRACE(query);
        screen->searchBar()->setText(QString::fromUtf8(query));
        EXPECT_EQ(shownIds(), expected);
        EXPECT_FALSE(screen->emptyView()->isVisible());
    }
    // The same empty view serves a search without a match, although the store still holds three
    // shows.
    screen->searchBar()->setText(QStringLiteral("zzz"));
    EXPECT_TRUE(shownIds().isEmpty());
    EXPECT_TRUE(screen->emptyView()->isVisible());
    screen->searchBar()->setText(QString());
    EXPECT_EQ(shownIds().size(), 3);
}

TEST_F(FavoritesViewControllerTest, ATapOpensTheShowAndAnIdThatIsNotANumberOpensNothing) {
    addFavorite(QStringLiteral("abc"), QStringLiteral("Broken"), 200);
    addFavorite(QStringLiteral("42"), QStringLiteral("Answer"), 100, QStringLiteral("Drama"));
    open();
    // "abc" is the older favourite, so it sits at item 1 behind "42". Its id has no numeric form,
    // and the tap must stop before a page is made.
    screen->collectionView()->selectItem({0, 1});
    EXPECT_TRUE(pages.isEmpty());
    screen->collectionView()->selectItem({0, 0});
    ASSERT_EQ(pages.size(), 1);
    const auto data = pages.first()->videoData;
    EXPECT_EQ(data.value(QStringLiteral("id")).toLongLong(), 42);
    EXPECT_EQ(data.value(QStringLiteral("name")).toString(), QStringLiteral("Answer"));
    // No description was stored, and the page gets an empty text for it.
    EXPECT_EQ(data.value(QStringLiteral("overview")).toString(), QString());
    EXPECT_EQ(data.value(QStringLiteral("category")).toString(), QStringLiteral("Drama"));
    // A leading sign is accepted. Empty text, a trailing letter and a number past the qint64 limit
    // of 9223372036854775807 give no id, rather than 0 or a cut-off value.
    const std::pair<const char*, std::optional<qint64>> ids[] = {
        {"42", 42},           {"+7", 7},
        {"-3", -3},           {"", std::nullopt},
        {"4a", std::nullopt}, {"99999999999999999999", std::nullopt}};
    for (const auto& [text, value] : ids)
        EXPECT_EQ(FavoritesViewController::showId(QString::fromLatin1(text)), value) << text;
}

TEST_F(FavoritesViewControllerTest, ASelectionNamesShowsSoARebuildNeverDeletesTheWrongOne) {
    addFavorite(QStringLiteral("3"), QStringLiteral("Three"), 300);
    addFavorite(QStringLiteral("2"), QStringLiteral("Two"), 200);
    addFavorite(QStringLiteral("1"), QStringLiteral("One"), 100);
    open();
    toggleEdit();
    // The grid reads 1, 2, 3 at this point, so item 1 is show 2. Once show 1 is gone, item 1 is
    // show 3, and a remembered position would delete that one.
    screen->collectionView()->selectItem({0, 1}); // "Two"
    EXPECT_EQ(screen->selectedIds(), (QSet<QString>{QStringLiteral("2")}));
    EXPECT_EQ(screen->navigationItem()->rightBarButtonItem()->title(), Localization::text("commonDelete") + " (1)");
    host->screenshot(QStringLiteral("favorites-edit"));
    // Removed on another screen (or by sync) before the viewer confirms.
    FavoriteService::shared().removeFavorite(QStringLiteral("1"), false);
    // The removal reaches the screen later. Without this wait the delete could run on the old grid
    // and prove nothing about a rebuild.
    ASSERT_TRUE(waitFor([&] { return screen->allFavorites().size() == 2; }));
    screen->deleteSelectedTapped();
    ASSERT_TRUE(host->alert());
    EXPECT_EQ(host->alert()->message(), Localization::text("favoritesDeleteMessage"));
    host->tapAlertAction(Localization::text("commonDelete"));
    EXPECT_EQ(shownIds(), QStringList{QStringLiteral("3")});
    // A show is left, so edit mode stays on. It ends by itself further down, once the last
    // favourite is deleted.
    EXPECT_TRUE(screen->isEditing());

    screen->selectAllTapped();
    screen->deleteSelectedTapped();
    host->tapAlertAction(Localization::text("commonDelete"));
    ASSERT_TRUE(waitFor([&] { return !screen->isEditing(); }));
    EXPECT_TRUE(screen->emptyView()->isVisible());
}

TEST_F(FavoritesViewControllerTest, ClearAllAndTheLongPressMenu) {
    addFavorite(QStringLiteral("1"), QStringLiteral("One"), 200);
    addFavorite(QStringLiteral("2"), QStringLiteral("Two"), 100);
    open();
    // Item 0 is the newest favourite, "2", so removing it leaves "1".
    screen->showContextMenu({0, 0});
    ASSERT_TRUE(host->alert());
    EXPECT_EQ(host->alert()->actions().at(0).image.symbolName(), QStringLiteral("heart.slash"));
    host->tapAlertAction(Localization::text("favoritesRemoveFromFavorites"));
    EXPECT_EQ(shownIds(), QStringList{QStringLiteral("1")});

    toggleEdit();
    screen->showContextMenu({0, 0}); // no menu in edit mode
    EXPECT_FALSE(host->alert());
    screen->clearAllTapped();
    ASSERT_TRUE(host->alert());
    EXPECT_EQ(host->alert()->alertTitle(), Localization::text("favoritesClearAllTitle"));
    host->tapAlertAction(Localization::text("favoritesClearAll"));
    // Reads the store and not the screen, since a grid that merely looks empty would bring the
    // shows back at the next load.
    EXPECT_TRUE(FavoriteService::shared().loadFavorites().isEmpty());
    ASSERT_TRUE(waitFor([&] { return !screen->isEditing(); }));
    EXPECT_TRUE(screen->emptyView()->isVisible());
}

// The Edit button's menu (a right click, as a long press on a phone) is the app's own dark action sheet inside the
// window, with the icons and the destructive row in red; a desktop popup menu would be light and spill outside.
TEST_F(FavoritesViewControllerTest, TheEditMenuIsAnActionSheetInTheWindow) {
    addFavorite(QStringLiteral("1"), QStringLiteral("One"), 100);
    open();
    Button* edit = host->navigation->navigationBar()->rightButton();
    ASSERT_TRUE(edit && edit->isVisible());
    // Should a popup menu open, close it so that the test fails instead of waiting for a hand.
    QTimer guard;
    // A popup menu may run its own event loop, and sendEvent below would then not return. A timer
    // still fires inside such a loop, and it repeats until stopped, so the popup gets closed
    // whenever it appears.
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    guard.start(200);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, edit->rect().center(),
                                 edit->mapToGlobal(edit->rect().center()));
    QApplication::sendEvent(edit, &rightClick);
    guard.stop();
    AlertController* sheet = nullptr;
    // The assignment inside the condition keeps the sheet that ended the wait, so the checks below
    // look at that same one.
    ASSERT_TRUE(waitFor([&] { return (sheet = host->alert()) != nullptr; })) << "no action sheet in the window";
    EXPECT_EQ(sheet->preferredStyle(), AlertController::Style::actionSheet);
    // Has to be an ASSERT: the lines below index up to action 2.
    ASSERT_EQ(sheet->actions().size(), 3u);
    const auto& actions = sheet->actions();
    EXPECT_EQ(actions[0].title, Localization::text("commonEdit"));
    EXPECT_EQ(actions[0].image.symbolName(), QStringLiteral("pencil"));
    EXPECT_EQ(actions[1].title, Localization::text("favoritesClearAll"));
    EXPECT_EQ(actions[1].image.symbolName(), QStringLiteral("trash"));
    EXPECT_EQ(actions[1].style, AlertController::Action::Style::destructive);
    EXPECT_EQ(sheet->actionButtons().at(1)->titleColor().resolved(), SystemColor::systemRed().resolved());
    EXPECT_EQ(actions[2].style, AlertController::Action::Style::cancel);
    // The card's bottom right corner is mapped into window coordinates, so a sheet hanging over
    // the right or lower edge fails.
    EXPECT_TRUE(host->window.rect().contains(sheet->card()->mapTo(&host->window, sheet->card()->rect().bottomRight())));
    host->screenshot(QStringLiteral("favorites-edit-menu"));
    host->tapAlertAction(Localization::text("commonEdit"));
    EXPECT_TRUE(waitFor([&] { return screen->isEditing(); }));
}

} // namespace
