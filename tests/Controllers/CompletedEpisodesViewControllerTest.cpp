// The finished episodes of one show: rows per episode and resolution, offline hand-off to the show page, the
// missing-file alert, deletion kept by task id, and popping when the show has nothing left.
#include "Controllers/CompletedEpisodesViewController.h"
#include "LibraryTestSupport.h"
#include "Views/Base/EditSelectionMarks.h"
#include "Views/Downloads/CompletedEpisodeCell.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

using namespace corvale;
using namespace corvale::test;

namespace {

// Tests add their tasks to the harness first and then call open(), which copies the show's group
// out of the store as it stands at that moment. Later changes to the store have to reach the
// screen by themselves.
class CompletedEpisodesViewControllerTest : public ::testing::Test {
protected:
    DownloadHarness downloads;
    std::unique_ptr<LibraryWindow> host;
    // Handed to the navigation controller in open(). Once the screen may have been popped, tests
    // look only at the navigation stack and no longer at this pointer.
    CompletedEpisodesViewController* screen = nullptr;
    // The show pages in the order they were made; a growing size is how a test sees that a
    // selection opened one.
    QList<VideoDetailViewController*> pages;

    void open(qint64 videoId) {
        DownloadGroup group;
        // An id without completed tasks leaves the group empty, and the assertion below stops
        // before a screen is built from it.
        for (const auto& candidate : downloads.store->fetchCompletedTasks())
            if (candidate.videoId == videoId)
                group = candidate;
        ASSERT_FALSE(group.episodes.isEmpty());
        CompletedEpisodesViewController::Dependencies deps;
        deps.store = downloads.store.get();
        deps.manager = downloads.manager.get();
        deps.makeShowPage = [this] {
            pages << quietShowPage();
            return pages.last();
        };
        // Below a root screen, so that the pop at the end has somewhere to go.
        host = std::make_unique<LibraryWindow>(new ViewController);
        screen = new CompletedEpisodesViewController(group, deps);
        host->navigation->pushViewController(screen, false);
        spin(30);
    }
    // The screen was given raw pointers to the store and the manager, so the window goes while the
    // harness still holds both.
    void TearDown() override { host.reset(); }
    // Null when the row has no cell of this type, which is why the waits below test the pointer
    // before using it.
    CompletedEpisodeCell* cell(int row) const {
        return qobject_cast<CompletedEpisodeCell*>(screen->tableView()->cellForItem({0, row}));
    }
};

TEST_F(CompletedEpisodesViewControllerTest, EachResolutionIsARowAndPlaysWithItsOwnCode) {
    auto e2 = libraryTask(12, 2, QStringLiteral("1080p"), TaskStatus::completed, 1);
    // 1536 × 1024 × 1024 bytes is 1.5 × 1024³, so the label must read 1.5GB; counting in powers of
    // ten would give 1.6.
    e2.fileSize = 1536LL * 1024 * 1024;
    auto e1a = libraryTask(12, 1, QStringLiteral("720p"), TaskStatus::completed, 2);
    e1a.coverImageURL = QStringLiteral("/posters/12.jpg");
    auto e1b = libraryTask(12, 1, QStringLiteral("4K"), TaskStatus::completed, 3);
    downloads.add({e2, e1a, e1b});
    // Only the two rows that get selected need a playlist on disk; without one a selection ends in
    // the alert of the next test.
    for (const auto& id : {e1a.id, e1b.id})
        downloads.writePlaylist(*downloads.store->fetchTask(id));
    open(12);
    ASSERT_EQ(screen->episodes().size(), 3);
    // Added as episodes 2, 1, 1, the list comes out as 1, 1, 2, so the order of adding does not
    // decide the rows.
    EXPECT_EQ(screen->episodes().at(0).episodeId, 1);
    EXPECT_EQ(screen->episodes().at(1).episodeId, 1);
    EXPECT_EQ(screen->episodes().at(2).id, e2.id);
    EXPECT_EQ(cell(2)->sizeLabel()->text(), QStringLiteral("1.5GB"));
    host->screenshot(QStringLiteral("completed-episodes"));

    struct Case {
        int row;
        int code;
    };
    for (const Case c : {Case{0, 4}, Case{1, 3}}) {
        const auto task = screen->episodes().at(c.row);
        SCOPED_TRACE(task.resolution.toStdString());
        // Comparing with the count before the tap proves that each selection makes exactly one
        // page: 0 to 1 for the first row, 1 to 2 for the second.
        const int before = int(pages.size());
        screen->tableView()->selectItem({0, c.row});
        ASSERT_EQ(pages.size(), before + 1);
        auto* page = pages.last();
        ASSERT_TRUE(page->pendingPlaybackFromCompletedDownload);
        EXPECT_EQ(page->pendingPlaybackFromCompletedDownload->episodeId, 1);
        EXPECT_EQ(page->pendingPlaybackFromCompletedDownload->resolution, c.code);
        EXPECT_EQ(page->currentResolution, c.code);
        EXPECT_EQ(page->videoData.value(QStringLiteral("id")).toLongLong(), 12);
        EXPECT_EQ(page->videoData.value(QStringLiteral("name")).toString(), task.videoTitle);
        // The whole key list is compared, so an extra key fails as well as a missing one.
        EXPECT_EQ(page->videoData.keys(), (QStringList{"id", "name", "posters"}));
        EXPECT_EQ(host->navigation->topViewController(), page);
        // The next row is selected from the episode list again, so the page just opened has to
        // leave the stack first.
        host->navigation->popViewController(false);
        spin(30);
    }
}

TEST_F(CompletedEpisodesViewControllerTest, AMissingPlaylistShowsTheAlertAndOpensNothing) {
    // The task is stored as completed but no playlist is written for it. The last check shows that
    // the failed tap leaves its status alone.
    downloads.add({libraryTask(12, 1, QStringLiteral("720p"), TaskStatus::completed, 1)});
    open(12);
    screen->tableView()->selectItem({0, 0});
    spin(20);
    EXPECT_TRUE(pages.isEmpty());
    ASSERT_TRUE(host->alert());
    EXPECT_EQ(host->alert()->message(), Localization::text("downloadFileNotFound"));
    EXPECT_EQ(downloads.status(QStringLiteral("12_1_720p")), TaskStatus::completed);
}

TEST_F(CompletedEpisodesViewControllerTest, EditModeDeletesTheChosenEpisodesAndTheLastDeletionPops) {
    downloads.add({libraryTask(12, 1, QStringLiteral("720p"), TaskStatus::completed, 1),
                   libraryTask(12, 2, QStringLiteral("720p"), TaskStatus::completed, 2),
                   libraryTask(12, 3, QStringLiteral("720p"), TaskStatus::completed, 3)});
    open(12);
    screen->toggleEditMode();
    ASSERT_TRUE(waitFor([&] { return cell(0) && cell(0)->isEditingMode(); }));
    EXPECT_TRUE(cell(0)->playIconImageView()->isHidden());
    // Row 2 holds episode 3 for now.
    screen->tableView()->selectItem({0, 2});
    EXPECT_TRUE(cell(2)->selectionMarks()->showsSelected());
    host->screenshot(QStringLiteral("completed-episodes-edit"));
    // Another episode of the show goes before the viewer confirms: the choice stays on episode 3.
    downloads.manager->deleteDownload(QStringLiteral("12_1_720p"));
    // Episode 3 has moved from row 2 to row 1. A choice remembered by row would now point past the
    // end of the two rows left.
    ASSERT_TRUE(waitFor([&] { return screen->episodes().size() == 2; }));
    screen->deleteSelected();
    host->tapAlertAction(Localization::text("commonDelete"));
    // Episode 1 was deleted directly and episode 3 through the choice, which leaves episode 2
    // alone.
    ASSERT_TRUE(waitFor([&] { return downloads.ids() == QStringList{QStringLiteral("12_2_720p")}; }));
    // The list and the rows follow the store and the edit mode on the main queue, later on a loaded machine: the
    // screen is waited for, not only the store.
    ASSERT_TRUE(waitFor([&] { return screen->episodes().size() == 1 && cell(0) && !cell(0)->isEditingMode(); }));
    EXPECT_FALSE(screen->isEditing());

    // The deletion ended edit mode, so this toggle switches it on again.
    screen->toggleEditMode();
    ASSERT_TRUE(waitFor([&] { return cell(0) && cell(0)->isEditingMode(); }));
    screen->selectAllItems();
    // A count of one also shows that the id of the deleted episode 3 is no longer among the chosen
    // ones; left over, it would make two.
    EXPECT_EQ(screen->selectedTaskIds().size(), 1);
    screen->deleteSelected();
    host->tapAlertAction(Localization::text("commonDelete"));
    // Only the root screen is left, so deleting the last episode popped the list.
    ASSERT_TRUE(waitFor([&] { return host->navigation->viewControllers().size() == 1; }));
}

} // namespace
