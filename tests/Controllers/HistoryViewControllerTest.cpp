// The watch history: sections (watching first, then one per local day), search over title and category, edit mode
// whose selection names entries, the long-press delete, and opening a show.
#include "Controllers/HistoryViewController.h"
#include "LibraryTestSupport.h"
#include "Services/HistoryService.h"
#include "Views/Base/EditSelectionMarks.h"
#include "Views/Base/EmptyStateView.h"
#include "Views/Library/HistoryCardCell.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/SearchBar.h"

using namespace corvale;
using namespace corvale::test;

namespace {

// Noon of a fixed day in local time: the manual clock of these tests.
const QDateTime kHistoryNow(QDate(2026, 3, 18), QTime(12, 0));

LocalHistoryVideo historyEntry(const QString& id, const QDateTime& watchedAt, double progress,
                               std::optional<QString> category = std::nullopt, const QString& title = QString()) {
    LocalHistoryVideo video;
    video.id = id;
    video.title = title.isEmpty() ? QStringLiteral("Show ") + id : title;
    video.watchedAt = watchedAt.toUTC();
    video.watchProgress = progress;
    video.category = category;
    return video;
}

QStringList historySectionIds(const QList<HistoryViewController::Section>& sections) {
    QStringList ids;
    for (const auto& s : sections) {
        QStringList entries;
        for (const auto& v : s.videos)
            entries << v.id;
        ids << s.id + QLatin1Char(':') + entries.join(QLatin1Char(','));
    }
    return ids;
}

TEST(HistorySectionsTest, PartWatchedEntriesGoFirstAndTheRestByLocalDay) {
    Localization::apply(QStringLiteral("en"));
    const QDateTime today = kHistoryNow;
    const QList<LocalHistoryVideo> history = {
        historyEntry("a", today.addSecs(-600), 0.5),
        historyEntry("b", today.addSecs(-1200), 0.0),
        historyEntry("c", today.addSecs(-1800), 0.98),
        historyEntry("d", today.addSecs(-2400), 1.0),
        historyEntry("e", today.addSecs(-3000), 0.0001),
        historyEntry("f", today.addSecs(-3600), 0.9799),
        historyEntry("g", QDateTime(today.date().addDays(-1), QTime(21, 0)), 1.0),
        historyEntry("h", QDateTime(today.date().addDays(-1), QTime(9, 0)), 1.0),
        historyEntry("i", QDateTime(today.date().addDays(-7), QTime(10, 0)), std::nan("")),
    };
    const auto sections = HistoryViewController::makeSections(history, QString(), kHistoryNow);
    EXPECT_EQ(historySectionIds(sections),
              (QStringList{"watching:a,e,f", "2026-03-18:b,c,d", "2026-03-17:g,h", "2026-03-11:i"}));
    ASSERT_EQ(sections.size(), 4);
    EXPECT_EQ(sections.at(0).title, Localization::text("watchingTitle"));
    EXPECT_EQ(sections.at(1).title, QStringLiteral("Today"));
    EXPECT_EQ(sections.at(2).title, QStringLiteral("Yesterday"));
    EXPECT_EQ(sections.at(3).title, QStringLiteral("Mar 11, 2026"));
    for (int n = 1; n < sections.size(); ++n)
        EXPECT_GT(sections.at(n - 1).sortKey, sections.at(n).sortKey);
}

TEST(HistorySectionsTest, SearchTrimsAndLowerCasesAndLooksAtTitleAndCategoryOnly) {
    auto withDescription = historyEntry("x", kHistoryNow, 1.0, std::nullopt, QStringLiteral("Quiet Town"));
    withDescription.description = QStringLiteral("a drama of revenge");
    const QList<LocalHistoryVideo> history = {
        historyEntry("d", kHistoryNow, 1.0, QStringLiteral("drama")),
        historyEntry("t", kHistoryNow, 1.0, std::nullopt, QStringLiteral("Dramatic Heir")), withDescription};
    const std::pair<QString, QStringList> cases[] = {
        {QStringLiteral(" Drama\n"), {"2026-03-18:d,t"}},
        {QStringLiteral("revenge"), {}},
        {QStringLiteral("QUIET"), {"2026-03-18:x"}},
    };
    for (const auto& [query, expected] : cases)
        EXPECT_EQ(historySectionIds(HistoryViewController::makeSections(history, query, kHistoryNow)), expected)
            << query.toStdString();
}

class HistoryViewControllerTest : public ::testing::Test {
protected:
    std::unique_ptr<LibraryWindow> host;
    HistoryViewController* screen = nullptr;
    QList<VideoDetailViewController*> pages;

    void open() {
        HistoryViewController::Dependencies deps;
        deps.makeShowPage = [this] {
            pages << quietShowPage();
            return pages.last();
        };
        deps.now = [] { return kHistoryNow; };
        screen = new HistoryViewController(deps);
        host = std::make_unique<LibraryWindow>(screen);
    }
    void TearDown() override { host.reset(); }
    void store(const QList<LocalHistoryVideo>& history) {
        ASSERT_TRUE(HistoryService::shared().saveHistory(history, false));
    }
    HistoryCardCell* card(int section, int item) const {
        return qobject_cast<HistoryCardCell*>(screen->collectionView()->cellForItem({section, item}));
    }
    void toggleEdit() {
        const bool was = screen->isEditing();
        screen->toggleEditMode();
        ASSERT_TRUE(waitFor([&] {
            return screen->isEditing() != was && (screen->navigationItem()->leftBarButtonItem() != nullptr) == !was;
        }));
    }
};

TEST_F(HistoryViewControllerTest, AnEmptyHistoryShowsTheClockAndDisablesEditing) {
    open();
    EXPECT_TRUE(screen->emptyView()->isVisible());
    EXPECT_FALSE(screen->collectionView()->isVisible());
    EXPECT_EQ(screen->emptyView()->messageLabel()->text(), Localization::text("historyEmptyMessage"));
    EXPECT_FALSE(screen->navigationItem()->rightBarButtonItem()->isEnabled());
    host->screenshot(QStringLiteral("history-empty"));
}

TEST_F(HistoryViewControllerTest, ThreeEpisodesOnTwoDaysAndASearchThatMatchesNothing) {
    auto one = historyEntry("11", kHistoryNow.addSecs(-3600), 0.4, QStringLiteral("Romance"),
                            QStringLiteral("Midnight Bride"));
    one.lastEpisodeIndex = 0;
    auto two = historyEntry("12", kHistoryNow.addSecs(-7200), 1.0, QStringLiteral("Drama"), QStringLiteral("The Heir"));
    two.lastEpisodeIndex = 5;
    auto three =
        historyEntry("13", kHistoryNow.addDays(-1), 0.99, QStringLiteral("Thriller"), QStringLiteral("Second Chance"));
    store({one, two, three});
    open();
    ASSERT_EQ(screen->sections().size(), 3);
    EXPECT_EQ(historySectionIds(screen->sections()), (QStringList{"watching:11", "2026-03-18:12", "2026-03-17:13"}));
    ASSERT_TRUE(card(0, 0));
    EXPECT_EQ(card(0, 0)->metaLabel()->text(), Localization::text("videoDetailEpisodeTitle").arg(1));
    EXPECT_EQ(card(0, 0)->dateLabel()->text(), QStringLiteral("1 hr. ago"));
    EXPECT_DOUBLE_EQ(card(0, 0)->progressView()->progress(), 0.4);
    host->screenshot(QStringLiteral("history-list"));

    screen->searchBar()->setText(QStringLiteral("nothing like this"));
    EXPECT_TRUE(screen->sections().isEmpty());
    EXPECT_FALSE(screen->emptyView()->isVisible());
    EXPECT_TRUE(screen->navigationItem()->rightBarButtonItem()->isEnabled());
    screen->searchBar()->setText(QString());
    EXPECT_EQ(screen->sections().size(), 3);

    screen->collectionView()->selectItem({1, 0});
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages.first()->videoData.value(QStringLiteral("id")).toLongLong(), 12);
    EXPECT_EQ(pages.first()->videoData.value(QStringLiteral("category")).toString(), QStringLiteral("Drama"));
}

TEST_F(HistoryViewControllerTest, EditModeDeletesTheChosenEntriesEvenAfterTheListMoved) {
    store({historyEntry("1", kHistoryNow.addSecs(-60), 1.0), historyEntry("2", kHistoryNow.addSecs(-120), 1.0),
           historyEntry("3", kHistoryNow.addSecs(-180), 1.0)});
    open();
    toggleEdit();
    EXPECT_FALSE(screen->searchBar()->isVisible());
    screen->collectionView()->selectItem({0, 1}); // "2"
    screen->collectionView()->selectItem({0, 2}); // "3"
    screen->collectionView()->selectItem({0, 2}); // and "3" again: deselected
    EXPECT_EQ(screen->selectedItemIds(), (QSet<QString>{HistoryViewController::itemId("2026-03-18", "2")}));
    ASSERT_TRUE(card(0, 1));
    EXPECT_TRUE(card(0, 1)->selectionMarks()->showsSelected());
    host->screenshot(QStringLiteral("history-edit"));
    HistoryService::shared().removeHistory(QStringLiteral("1"), false);
    ASSERT_TRUE(waitFor([&] { return historySectionIds(screen->sections()) == QStringList{"2026-03-18:2,3"}; }));
    screen->deleteSelected();
    ASSERT_TRUE(host->alert());
    EXPECT_EQ(host->alert()->message(), Localization::text("historyDeleteMessage"));
    host->tapAlertAction(Localization::text("commonDelete"));
    ASSERT_TRUE(waitFor([&] { return historySectionIds(screen->sections()) == QStringList{"2026-03-18:3"}; }));
    ASSERT_TRUE(waitFor([&] { return !screen->isEditing(); }));
    EXPECT_TRUE(screen->searchBar()->isVisible());

    screen->showContextMenu({0, 0});
    host->tapAlertAction(Localization::text("commonDelete"));
    ASSERT_TRUE(waitFor([&] { return HistoryService::shared().loadHistory().isEmpty(); }));
    ASSERT_TRUE(waitFor([&] { return screen->emptyView()->isVisible(); }));
}

TEST(HistoryCardCellTest, ClampedProgressMetaLineAndEditMarks) {
    Localization::apply(QStringLiteral("en"));
    HistoryCardCell cell;
    cell.resize(358, 96);
    auto video = historyEntry("1", kHistoryNow, 1.3);
    cell.configure(video, false, true, kHistoryNow);
    EXPECT_DOUBLE_EQ(cell.progressView()->progress(), 1.0);
    EXPECT_TRUE(cell.metaLabel()->text().isEmpty());
    EXPECT_FALSE(cell.selectionMarks()->selectionOverlay()->isVisibleTo(&cell));
    video.watchProgress = -0.2;
    video.category = QStringLiteral("Drama");
    cell.configure(video, true, true, kHistoryNow);
    EXPECT_DOUBLE_EQ(cell.progressView()->progress(), 0.0);
    EXPECT_EQ(cell.metaLabel()->text(), QStringLiteral("Drama"));
    EXPECT_TRUE(cell.selectionMarks()->showsSelected());
    cell.configure(video, true, false, kHistoryNow);
    EXPECT_FALSE(cell.selectionMarks()->showsSelected());
    // Entering edit mode on a selected card leaves it unselected.
    cell.setEditingMode(false);
    cell.setCellSelected(true);
    cell.setEditingMode(true);
    EXPECT_FALSE(cell.isCellSelected());
}

} // namespace
