// The download picker: the default resolution, the green marks from one store query per resolution, the tasks it
// builds, and what the opener hears: only a batch that really added tasks reports "added".
#include "Controllers/DownloadSelectionViewController.h"
#include "LibraryTestSupport.h"
#include "Views/Downloads/EpisodeDownloadCell.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"

#include <QPointer>

using namespace corvale;
using namespace corvale::test;

namespace {

QList<VideoEpisode> tenEpisodes(qint64 firstId) {
    QList<VideoEpisode> episodes;
    for (qint64 i = 0; i < 10; ++i) {
        VideoEpisode episode;
        episode.id = firstId + i;
        episodes << episode;
    }
    return episodes;
}

class DownloadSelectionViewControllerTest : public ::testing::Test {
protected:
    DownloadHarness downloads;
    std::unique_ptr<LibraryWindow> host;
    ViewController* root = nullptr;
    QPointer<DownloadSelectionViewController> sheet;
    int added = 0;

    void open(const QList<VideoEpisode>& episodes, int resolution = 4, bool withCallback = true) {
        DownloadSelectionViewController::Dependencies deps;
        deps.store = downloads.store.get();
        deps.manager = downloads.manager.get();
        deps.defaultResolution = [resolution] { return resolution; };
        sheet = new DownloadSelectionViewController(12, QStringLiteral("Midnight Bride"), QStringLiteral("/p/12.jpg"),
                                                    episodes, deps);
        if (withCallback)
            sheet->onDownloadAdded = [this] { ++added; };
        root = new ViewController;
        host = std::make_unique<LibraryWindow>(root);
        root->present(sheet, false);
        spin(50);
    }
    void TearDown() override { host.reset(); }
    EpisodeDownloadCell* cell(int item) const {
        return qobject_cast<EpisodeDownloadCell*>(sheet->collectionView()->cellForItem({0, item}));
    }
    void tap(int item) {
        sheet->collectionView()->selectItem({0, item});
        spin(5);
    }
};

TEST(DownloadSelectionLabelsTest, ResolutionCodesMapToLabels) {
    const std::pair<int, const char*> cases[] = {{0, "540p"}, {2, "360p"},  {3, "540p"},
                                                 {4, "720p"}, {5, "1080p"}, {7, "540p"}};
    for (const auto& [code, label] : cases)
        EXPECT_EQ(DownloadSelectionViewController::resolutionLabel(code), QString::fromLatin1(label)) << code;
}

TEST_F(DownloadSelectionViewControllerTest, MarksFollowTheResolutionFromOneQueryEach) {
    downloads.add({libraryTask(12, 101, QStringLiteral("720p"), TaskStatus::completed, 1),
                   libraryTask(12, 102, QStringLiteral("720p"), TaskStatus::pending, 2),
                   libraryTask(12, 103, QStringLiteral("720p"), TaskStatus::paused, 3),
                   libraryTask(12, 104, QStringLiteral("720p"), TaskStatus::failed, 4),
                   libraryTask(12, 105, QStringLiteral("540p"), TaskStatus::downloading, 5)});
    open(tenEpisodes(101));
    EXPECT_EQ(sheet->selectedResolution(), QStringLiteral("720p"));
    ASSERT_TRUE(cell(0));
    using State = EpisodeDownloadCell::State;
    EXPECT_EQ(cell(0)->state(), State::downloaded);
    EXPECT_EQ(cell(1)->state(), State::downloaded);
    EXPECT_EQ(cell(2)->state(), State::normal); // paused tasks do not count
    EXPECT_EQ(cell(3)->state(), State::normal); // nor failed ones
    EXPECT_EQ(cell(4)->state(), State::normal);

    tap(0); // queued or downloaded: not selectable
    tap(2);
    tap(6);
    tap(6); // a second tap deselects
    EXPECT_EQ(sheet->selectedEpisodeIds(), (QSet<qint64>{103}));
    EXPECT_EQ(cell(2)->state(), State::selected);
    EXPECT_EQ(sheet->selectedCountLabel()->text(), Localization::text("downloadSelectedCount", 1));
    EXPECT_EQ(sheet->downloadedLookupCount(), 1);
    host->screenshot(QStringLiteral("download-picker"));

    sheet->selectResolution(QStringLiteral("540p"));
    EXPECT_EQ(sheet->downloadedLookupCount(), 2);
    EXPECT_EQ(cell(0)->state(), State::normal);
    EXPECT_EQ(cell(4)->state(), State::downloaded);
    EXPECT_EQ(cell(2)->state(), State::selected); // the selection stays across resolutions
    tap(0);
    EXPECT_EQ(sheet->selectedEpisodeIds(), (QSet<qint64>{101, 103}));
    EXPECT_EQ(sheet->downloadedLookupCount(), 2);
}

TEST_F(DownloadSelectionViewControllerTest, TheChosenEpisodesBecomePendingTasksNumberedByPosition) {
    open(tenEpisodes(201));
    tap(2);
    tap(4);
    auto tasks = sheet->enqueueSelectedEpisodes();
    std::sort(tasks.begin(), tasks.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(tasks.at(0).id, QStringLiteral("12_203_720p"));
    EXPECT_EQ(tasks.at(0).episodeNumber, 3);
    EXPECT_EQ(tasks.at(1).id, QStringLiteral("12_205_720p"));
    EXPECT_EQ(tasks.at(1).episodeNumber, 5);
    for (const auto& task : tasks) {
        EXPECT_EQ(task.status, TaskStatus::pending);
        EXPECT_TRUE(task.downloadURL.isEmpty());
        EXPECT_EQ(task.videoTitle, QStringLiteral("Midnight Bride"));
        EXPECT_EQ(task.coverImageURL, QStringLiteral("/p/12.jpg"));
        EXPECT_EQ(task.resolution, QStringLiteral("720p"));
    }

    sheet->downloadTapped();
    ASSERT_TRUE(waitFor([&] { return sheet.isNull(); }));
    EXPECT_EQ(added, 1);
    EXPECT_EQ(downloads.ids(), (QStringList{"12_203_720p", "12_205_720p"}));
}

TEST_F(DownloadSelectionViewControllerTest, ABatchThatAddsNothingSaysSoAndKeepsTheSheetOpen) {
    downloads.add({libraryTask(12, 103, QStringLiteral("720p"), TaskStatus::paused, 3)});
    open(tenEpisodes(101));
    tap(2);
    sheet->downloadTapped();
    ASSERT_TRUE(waitFor([&] { return sheet->toastText() == Localization::text("downloadAlreadyAdded"); }));
    EXPECT_FALSE(sheet.isNull());
    EXPECT_EQ(added, 0);
    EXPECT_TRUE(sheet->selectedEpisodeIds().isEmpty());
    EXPECT_EQ(downloads.status(QStringLiteral("12_103_720p")), TaskStatus::paused);
}

TEST_F(DownloadSelectionViewControllerTest, ClosingWithoutADownloadNeverReportsOne) {
    open(tenEpisodes(101));
    sheet->downloadTapped(); // nothing chosen: nothing happens
    spin(30);
    ASSERT_FALSE(sheet.isNull());
    tap(1);
    sheet->closeTapped();
    ASSERT_TRUE(waitFor([&] { return sheet.isNull(); }));
    EXPECT_EQ(added, 0);
    EXPECT_TRUE(downloads.ids().isEmpty());
}

TEST_F(DownloadSelectionViewControllerTest, WithoutAnOpenerCallbackTheSheetShowsItsOwnToast) {
    open(tenEpisodes(101), 5, false);
    EXPECT_EQ(sheet->selectedResolution(), QStringLiteral("1080p"));
    tap(0);
    sheet->downloadTapped();
    ASSERT_TRUE(waitFor([&] { return sheet.isNull() || sheet->toastText() == Localization::text("downloadAdded"); }));
    ASSERT_TRUE(waitFor([&] { return sheet.isNull(); }));
    EXPECT_EQ(downloads.ids(), (QStringList{"12_101_1080p"}));
}

} // namespace
