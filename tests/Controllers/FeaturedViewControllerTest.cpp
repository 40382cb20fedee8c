/*
 * Drives the home feed over a scripted server and a hand-moved clock, and checks what reaches its
 * lists, cells, loading state and empty state. A case calls open() to build the screen, refresh()
 * to make it ask, and then answers or fails the recorded requests; a request has to exist before
 * it can be answered. A short spin of the event loop follows most steps, because the screen
 * applies changes on a later turn. The screen reads vstatus and history through callbacks, so a
 * case can change them while it is open. Cached lists outlive the window, and closing and
 * reopening it plays the next start.
 */
#include "Controllers/FeaturedViewController.h"

#include "Controllers/HomeTestSupport.h"
#include "Models/LocalHistoryVideo.h"
#include "Services/CacheService.h"
#include "Services/ConfigService.h"
#include "Services/NetworkInfoService.h"
#include "Views/BannerCollectionViewCell.h"
#include "Views/Base/BaseSectionHeaderView.h"
#include "Views/Base/EmptyStateView.h"
#include "Views/Base/VideoGridCollectionViewCell.h"
#include "platform/core/Localization.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/URLOpener.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/FirstFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/UiTestSupport.h"
#include "support/ManualClock.h"
#include "support/SuccessCodeForms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace corvale;
using test::FakeFeed;

namespace {

// The banner and assigned callbacks get a page and a limit but no path, so these two names merely
// label their requests in the fake feed. The list path is the screen's own, because grid requests
// arrive with it.
const QString kBannerPath = QStringLiteral("banners");
const QString kAssignedPath = QStringLiteral("assigned");
const QString kListPath = FeaturedViewController::showListPath;

// The home screen in a phone window over a scripted server, the feed cache in the test's defaults, and a show page
// that only records what it was opened with.
class FeaturedViewControllerTest : public testing::Test {
protected:
    // Without animations a change is complete after a short spin. The switch is global, so
    // TearDown turns it back on for whatever runs next.
    void SetUp() override { Animator::setEnabled(false); }
    void TearDown() override {
        // A window's first picture awaited by a case that failed half-way holds nothing up for the next one.
        if (FirstFrame::isPending()) {
            FirstFrame::markPainted();
        }
        if (FirstFrame::isContentPending()) {
            FirstFrame::markContentShown();
        }
        // The screen is taken down while animations are still off, so closing it starts none.
        window.reset();
        Animator::setEnabled(true);
    }

    // May run several times in one case. The assignment to window builds the new window before it
    // destroys the old one, so cases that reopen call window.reset() first and two screens do not
    // listen to the same notifications.
    FeaturedViewController* open() {
        FeaturedViewController::Dependencies deps;
        deps.fetchBanners = [this](int page, int limit) {
            return feed.publisher(kBannerPath, {{QStringLiteral("page"), page}, {QStringLiteral("limit"), limit}});
        };
        deps.fetchAssignedVideos = [this](int page, int limit) {
            return feed.publisher(kAssignedPath, {{QStringLiteral("page"), page}, {QStringLiteral("limit"), limit}});
        };
        deps.request = [this](const QString& path, const QVariantMap& parameters) {
            return feed.publisher(path, parameters);
        };
        // This callback and the next read the fixture's fields at the time of the call. A case can
        // therefore change vstatus or history after open(), and the screen sees the new value the
        // next time it asks.
        deps.latestVStatus = [this] { return vstatus; };
        deps.loadHistory = [this] { return history; };
        deps.makeVideoDetail = [this](const QVariantMap& videoData) {
            // What the screen passes on is recorded, and a bare page goes on the navigation stack
            // in place of the real show page.
            opened << videoData;
            return new ViewController;
        };
        deps.makeSearch = [] { return new ViewController; };
        window = std::make_unique<PhoneWindow>();
        home = new FeaturedViewController(deps);
        nav = new NavigationController(home);
        window->setRootViewController(nav);
        window->show();
        test::spin(10);
        return home;
    }

    // Starts a refresh as a configuration update does, and waits for its requests.
    void refresh() {
        // When a refresh is already running, the notice does not start a second one beside it but
        // queues one to follow.
        NotificationCenter::defaultCenter().post(ConfigService::configDidUpdate);
        test::spin(5);
    }

    // Answers every pending request of the running refresh: banners, today's shows and page 1 of the grid.
    void answerRefresh(const QVariantList& grid, const QVariantList& bannerList = test::shows(2, 900)) {
        // last() gives the newest request of a path, so after a queued refresh has started, this
        // answers the new one and not the one before.
        FakeFeed::answer(feed.last(kBannerPath), test::listResponse(bannerList));
        // There may be no such request, as in review mode, or merely a cancelled one left from
        // before a channel switch. The null check has to come first.
        if (auto* assigned = feed.last(kAssignedPath); assigned && !*assigned->cancelled) {
            FakeFeed::answer(assigned, test::listResponse(test::shows(4, 500)));
        }
        FakeFeed::answer(feed.last(kListPath), test::listResponse(grid));
        // The grid takes its shows on the next turn. A queued refresh also starts within this
        // spin, so its requests are there when the helper returns.
        test::spin(10);
    }

    // Reaching the end of the list is what makes the screen ask for its next page. The largest
    // offset is read anew on each call, because the list grows as pages arrive.
    void scrollToEnd() {
        CollectionView* list = home->collectionView();
        list->setContentOffset(list->maximumContentOffset());
        test::spin(5);
    }

    // Looks for the id and not a position, since the bar is rebuilt with fewer channels in review
    // mode. Gives null when the channel is not on the bar.
    Button* channelButton(qint64 id) {
        for (Button* button : home->channelButtons()) {
            if (button->tag() == id) {
                return button;
            }
        }
        return nullptr;
    }

    void tapChannel(qint64 id) {
        // Guards the call below against a null button, but ends just this helper: the case itself
        // goes on.
        Button* button = channelButton(id);
        ASSERT_TRUE(button);
        button->sendActions();
        test::spin(10);
    }

    // The screen's own timers (its first load without a configuration, its retries) move only when told.
    test::ManualClock clock;
    FakeFeed feed;
    // "ing" puts the screen in review mode, which leaves out today's shows and most channels;
    // "pass" shows everything.
    std::optional<QString> vstatus = QStringLiteral("pass");
    QList<LocalHistoryVideo> history;
    // One entry for each show page asked for, holding the map exactly as the screen passed it.
    QList<QVariantMap> opened;
    std::unique_ptr<PhoneWindow> window;
    // Both are set by open() and lose their meaning when the window is reset, so nothing may use
    // them until the next open().
    FeaturedViewController* home = nullptr;
    NavigationController* nav = nullptr;
};

// The default progress of 0.3 leaves the show unfinished, which keeps it in the row of shows to
// continue; 1.0 counts as finished. The title contains the id, so a result can be traced to its
// entry.
LocalHistoryVideo historyEntry(const QString& id, double progress = 0.3) {
    LocalHistoryVideo entry;
    entry.id = id;
    entry.title = QStringLiteral("Watched ") + id;
    entry.watchProgress = progress;
    return entry;
}

} // namespace

TEST_F(FeaturedViewControllerTest, LoadsNothingUntilAnEventAndThenRefreshesAllThreeLists) {
    open();
    EXPECT_TRUE(feed.requests.empty()) << "loading the screen shows the cache only";
    EXPECT_EQ(home->channels().size(), 7);
    EXPECT_TRUE(home->isDefaultChannel());

    refresh();
    ASSERT_TRUE(feed.last(kBannerPath));
    EXPECT_EQ(feed.last(kBannerPath)->parameters.value(QStringLiteral("limit")), 10);
    ASSERT_TRUE(feed.last(kAssignedPath));
    ASSERT_TRUE(feed.last(kListPath));
    EXPECT_EQ(feed.last(kListPath)->parameters,
              (QVariantMap{{QStringLiteral("page"), 1}, {QStringLiteral("limit"), 20}}));
    // Every answer is in, but the grid takes its shows on the next turn: until it has, the refresh has not ended
    // (whoever waits for the refresh's end must find the shows in place).
    FakeFeed::answer(feed.last(kBannerPath), test::listResponse(test::shows(2, 900)));
    FakeFeed::answer(feed.last(kAssignedPath), test::listResponse(test::shows(4, 500)));
    FakeFeed::answer(feed.last(kListPath), test::listResponse(test::shows(20, 1)));
    // Either state is right here: still refreshing, or finished with all 20 shows in place. It
    // fails just for the state between them, a finished refresh with an incomplete grid.
    EXPECT_TRUE(home->isRefreshingFromAPI() || home->categoryVideos().size() == 20)
        << "the refresh ended before its shows reached the grid";
    test::spin(10);
    EXPECT_FALSE(home->isRefreshingFromAPI());
    EXPECT_EQ(home->banners().size(), 2);
    EXPECT_EQ(home->assignedVideos().size(), 4);
    EXPECT_EQ(home->categoryVideos().size(), 20);
    // Holds the page to ask for next and not the one last loaded, so it is 2 once page 1 has
    // arrived.
    EXPECT_EQ(home->currentPage(), 2);
    // Two banners make one item, because the whole carousel is a single cell.
    EXPECT_EQ(home->collectionView()->numberOfItems(FeaturedViewController::bannerSection), 1);
    EXPECT_EQ(home->collectionView()->numberOfItems(FeaturedViewController::assignedSection), 4);
    EXPECT_TRUE(home->emptyStateView()->isHidden());
}

TEST_F(FeaturedViewControllerTest, TheNextStartShowsTheCachedFeedAtOnce) {
    open();
    refresh();
    answerRefresh(test::shows(7, 1));
    window.reset();
    // Emptied so that any request seen after the second open() comes from that start.
    feed.requests.clear();

    open();
    EXPECT_TRUE(feed.requests.empty());
    EXPECT_EQ(home->banners().size(), 2);
    EXPECT_EQ(home->assignedVideos().size(), 4);
    EXPECT_EQ(home->categoryVideos().size(), 7);
    EXPECT_EQ(home->collectionView()->numberOfItems(FeaturedViewController::gridSection), 7);
}

// At a start the window's first picture shows the screen loading; the cached feed follows it. A server answer that
// lands first is newer than the cache, which then gives way.
TEST_F(FeaturedViewControllerTest, TheCachedFeedFollowsTheFirstPictureAndGivesWayToAServerAnswer) {
    // The first run is there to fill the cache with seven shows and two banners. The later parts
    // use other numbers, so a count tells which source won.
    open();
    refresh();
    answerRefresh(test::shows(7, 1));
    window.reset();

    // Announced before open(), so that the new screen finds the first picture still awaited and
    // holds the cached feed back.
    FirstFrame::expect();
    open();
    EXPECT_TRUE(home->categoryVideos().isEmpty()) << "the cache was laid out before the first picture";
    EXPECT_TRUE(home->loadingIndicator()->isAnimating());
    EXPECT_TRUE(home->emptyStateView()->isHidden());
    FirstFrame::markPainted();
    test::spin(10);
    EXPECT_EQ(home->categoryVideos().size(), 7);
    EXPECT_EQ(home->banners().size(), 2);
    EXPECT_FALSE(home->emptyStateView()->isVisible());
    window.reset();

    FirstFrame::expect();
    open();
    refresh();
    // Three shows from id 100 and one banner arrive before the first picture is marked. When that
    // mark would release the cache of seven shows and two banners, the server's lists are already
    // in and must stay.
    answerRefresh(test::shows(3, 100), test::shows(1, 950));
    FirstFrame::markPainted();
    test::spin(10);
    ASSERT_EQ(home->categoryVideos().size(), 3) << "the older cache replaced the server's answer";
    EXPECT_EQ(home->categoryVideos().first().value(QStringLiteral("id")).toLongLong(), 100);
    EXPECT_EQ(home->banners().size(), 1);
}

// A grid the viewer has seen never moves down the screen because a banner or today's shows arrived after it: the
// lists of a refresh land in one layout, also across a refresh queued behind the running one (a first start asks
// once for the region and once more for the configuration); an answer that never comes holds the others back only
// for a moment.
TEST_F(FeaturedViewControllerTest, TheListsOfARefreshLandTogetherSoTheGridNeverJumps) {
    enum class Order { gridFirst, queuedRefresh, bannersNeverCome };
    for (const Order order : {Order::gridFirst, Order::queuedRefresh, Order::bannersNeverCome}) {
        SCOPED_TRACE(int(order));
        window.reset();
        feed.requests.clear();
        open();
        // Where the grid's first show sits each time the grid is on screen.
        std::vector<qreal> gridTops;
        // Notes a position just when the grid has items. A grid that is held back leaves no entry,
        // and one that shows too early leaves an entry that differs from the later ones.
        const auto look = [&] {
            test::spin(10);
            if (home->collectionView()->numberOfItems(FeaturedViewController::gridSection) > 0) {
                gridTops.push_back(
                    home->collectionView()->frameForItem({FeaturedViewController::gridSection, 0}).top());
            }
        };
        refresh();
        // This second notice comes while the first refresh has all its requests open, so it has to
        // queue.
        if (order == Order::queuedRefresh) {
            refresh();
        }
        FakeFeed::answer(feed.last(kListPath), test::listResponse(test::shows(20, 1)));
        look();
        // While the grid's shows are held back the viewer must see that something is loading;
        // otherwise the grid must be showing.
        EXPECT_TRUE(home->loadingIndicator()->isAnimating() || !gridTops.empty());
        if (order == Order::queuedRefresh) {
            // The running refresh's banners and today's shows give way to the queued refresh's.
            FakeFeed::answer(feed.last(kBannerPath), test::listResponse(test::shows(2, 800)));
            FakeFeed::answer(feed.last(kAssignedPath), test::listResponse(test::shows(4, 400)));
            look();
            // Checked before answering, because without a second request last() would return the
            // grid request that has already had its answer.
            ASSERT_EQ(feed.to(kListPath).size(), 2u) << "the queued refresh did not start";
            FakeFeed::answer(feed.last(kListPath), test::listResponse(test::shows(20, 1)));
            look();
        }
        if (order == Order::bannersNeverCome) {
            FakeFeed::answer(feed.last(kAssignedPath), test::listResponse(test::shows(4, 500)));
            look();
            // The time limit on holding lists back runs on the manual clock, so the waiting lists
            // are released exactly here and not after a real delay.
            clock.advance(FeaturedViewController::heldListsGraceMs);
            look();
            EXPECT_EQ(home->categoryVideos().size(), 20) << "the grid waited for the banners past its grace";
            EXPECT_EQ(home->assignedVideos().size(), 4);
            EXPECT_FALSE(home->loadingIndicator()->isAnimating());
            // The banners stay unanswered in this order, so the checks below for two banners do
            // not apply.
            continue;
        }
        FakeFeed::answer(feed.last(kBannerPath), test::listResponse(test::shows(2, 900)));
        look();
        FakeFeed::answer(feed.last(kAssignedPath), test::listResponse(test::shows(4, 500)));
        look();
        EXPECT_EQ(home->banners().size(), 2);
        EXPECT_EQ(home->assignedVideos().size(), 4);
        EXPECT_EQ(home->categoryVideos().size(), 20);
        EXPECT_FALSE(home->loadingIndicator()->isAnimating());
        // front() and back() below need at least one entry, and an empty list would pass the
        // all_of check without the grid ever having been seen.
        ASSERT_FALSE(gridTops.empty());
        EXPECT_TRUE(std::all_of(gridTops.begin(), gridTops.end(), [&](qreal top) { return top == gridTops.back(); }))
            << "the grid was shown at " << gridTops.front() << " and then moved to " << gridTops.back();
    }
}

// The start's first content is out once the home shows shows (their pictures in): not with the loading state of
// the first picture, nor with an empty answer.
TEST_F(FeaturedViewControllerTest, TheStartsFirstContentIsOutOnceShowsAreOnScreen) {
    FirstFrame::expect();
    open();
    // The first picture and the first content are awaited separately. Painting the loading state
    // settles the first and must leave the second open.
    FirstFrame::markPainted();
    test::spin(10);
    EXPECT_TRUE(FirstFrame::isContentPending()) << "the loading state counted as content";
    refresh();
    FakeFeed::answer(feed.last(kBannerPath), test::listResponse({}));
    FakeFeed::answer(feed.last(kAssignedPath), test::listResponse({}));
    FakeFeed::answer(feed.last(kListPath), test::listResponse({}));
    test::spin(10);
    EXPECT_TRUE(FirstFrame::isContentPending()) << "an empty home counted as content";
    // The empty answer has ended the earlier refresh, so this one starts at once, and its shows
    // are what settles the content.
    refresh();
    answerRefresh(test::shows(6, 1));
    EXPECT_FALSE(FirstFrame::isContentPending());
}

TEST_F(FeaturedViewControllerTest, EachChannelAsksForItsOwnShows) {
    struct Case {
        qint64 channel;
        QVariantMap extra;
    };
    // Channel 0 comes last because it is selected from the start, and a tap on the selected
    // channel asks for nothing. After the other two, tapping it is a real switch.
    const std::vector<Case> cases = {
        {49, {{QStringLiteral("field_ids"), QVariantList{qint64(49)}}}},
        {999, {{QStringLiteral("content_type"), qint64(5)}}},
        {0, {}},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        tapChannel(c.channel);
        FakeFeed::Request* request = feed.last(kListPath);
        ASSERT_TRUE(request);
        QVariantMap expected{{QStringLiteral("page"), 1}, {QStringLiteral("limit"), 20}};
        // The page and limit are common to all channels, and the whole map is compared, so a
        // filter left over from the previous channel fails as well.
        expected.insert(c.extra);
        EXPECT_EQ(request->parameters, expected);
        // Answering ends this channel's refresh; otherwise the next tap would merely queue and
        // last() would still return the old request. The ids start at 5000, 100000 and 100, so the
        // channels' shows do not mix.
        answerRefresh(test::shows(3, 100 * (c.channel + 1)));
    }
    EXPECT_EQ(feed.to(kAssignedPath).size(), 1u) << "only the default channel asks for today's shows";
}

TEST_F(FeaturedViewControllerTest, AChannelShowsItsCachedPageBeforeTheServerAnswers) {
    // Saved for page 1 of channel 49 before the screen exists. No request is answered in this
    // case, so five shows in the grid can have come from the cache alone.
    CacheService::shared().saveCategoryVideos(test::shows(5, 4900), 1, std::nullopt, {49});
    open();
    tapChannel(49);
    EXPECT_EQ(home->categoryVideos().size(), 5);
    // Other channels than the default show nothing but the grid. The empty sections above it must
    // not leave a gap, so the grid also loses its top inset and its header.
    EXPECT_EQ(home->collectionView()->numberOfItems(FeaturedViewController::bannerSection), 0);
    EXPECT_EQ(home->collectionView()->numberOfItems(FeaturedViewController::historySection), 0);
    EXPECT_EQ(home->collectionView()->numberOfItems(FeaturedViewController::assignedSection), 0);
    EXPECT_EQ(home->insetForSection(home->collectionView(), FeaturedViewController::gridSection)->top(), 0);
    EXPECT_EQ(home->sizeForHeader(home->collectionView(), FeaturedViewController::gridSection), QSizeF());

    tapChannel(999);
    EXPECT_TRUE(home->categoryVideos().isEmpty()) << "short dramas are never cached";
}

TEST_F(FeaturedViewControllerTest, TappingTheSelectedChannelDoesNothing) {
    open();
    // Channel 0 is selected from the start. Opening the screen asks for nothing, so any request
    // found here would come from the tap.
    tapChannel(0);
    EXPECT_TRUE(feed.requests.empty());
}

TEST_F(FeaturedViewControllerTest, ASwitchDropsThePageOneLoadOfTheChannelBefore) {
    open();
    refresh();
    // Kept because last() returns the new channel's request once the queued refresh has started,
    // and the old one has to be answered after the switch.
    FakeFeed::Request* defaultGrid = feed.last(kListPath);
    tapChannel(49);
    EXPECT_TRUE(home->needsRefreshFromAPI()) << "the switch waits for the running refresh";

    FakeFeed::answer(defaultGrid, test::listResponse(test::shows(20, 1)));
    test::spin(10);
    EXPECT_TRUE(home->categoryVideos().isEmpty()) << "the default channel's shows never reach the Korean grid";
    EXPECT_FALSE(home->isFirstPageLoadedSuccessfully());

    // The refresh ends when its remaining lists are in as well, even though its grid answer was
    // thrown away. The queued one could not start otherwise.
    FakeFeed::answer(feed.last(kBannerPath), test::listResponse(test::shows(1, 900)));
    FakeFeed::answer(feed.last(kAssignedPath), test::listResponse(test::shows(1, 500)));
    // The old channel's refresh has ended, the new one's starts on the next turn: in between the home still
    // refreshes (a viewer, or a test waiting for the refresh to end, must not take the empty grid as its answer).
    EXPECT_TRUE(home->isRefreshingFromAPI()) << "a queued refresh keeps the home refreshing";
    test::spin(10);
    FakeFeed::Request* koreanGrid = feed.last(kListPath);
    // Has to hold before the answer below, which would otherwise go to the default channel's old
    // request once more.
    ASSERT_NE(koreanGrid, defaultGrid) << "the queued refresh ran for the new channel";
    EXPECT_EQ(koreanGrid->parameters.value(QStringLiteral("field_ids")), QVariantList{qint64(49)});
    answerRefresh(test::shows(3, 4900));
    ASSERT_EQ(home->categoryVideos().size(), 3);
    EXPECT_EQ(home->categoryVideos().first().value(QStringLiteral("id")), 4900);
}

TEST_F(FeaturedViewControllerTest, ANextPageThatArrivesAfterASwitchIsDropped) {
    open();
    refresh();
    answerRefresh(test::shows(20, 1));
    scrollToEnd();
    FakeFeed::Request* page2 = feed.last(kListPath);
    ASSERT_EQ(page2->parameters.value(QStringLiteral("page")), 2);
    tapChannel(49);
    // These shows have ids 21 to 40. The switch came first, so none of them may appear in the
    // grid, whatever else it holds.
    FakeFeed::answer(page2, test::listResponse(test::shows(20, 21)));
    test::spin(10);
    for (const QVariantMap& show : home->categoryVideos()) {
        EXPECT_LT(show.value(QStringLiteral("id")).toLongLong(), 21);
    }
    const int shown = int(home->categoryVideos().size());
    // Compares the view's own count with the screen's list. A dropped page that still inserted
    // items would leave the two apart.
    EXPECT_EQ(home->collectionView()->numberOfItems(FeaturedViewController::gridSection), shown)
        << "the grid's items match its list";
}

TEST_F(FeaturedViewControllerTest, PagesLoadNearTheEndAndAFailedPageIsAskedForAgain) {
    open();
    refresh();
    answerRefresh(test::shows(20, 1));
    ASSERT_EQ(home->currentPage(), 2);

    scrollToEnd();
    ASSERT_EQ(feed.last(kListPath)->parameters.value(QStringLiteral("page")), 2);
    EXPECT_TRUE(home->isLoadingMore());
    // Page 2 is still open at this point, so the second scroll has to be ignored rather than ask
    // for page 2 twice or skip to page 3.
    const size_t before = feed.requests.size();
    scrollToEnd();
    EXPECT_EQ(feed.requests.size(), before) << "one next page at a time";

    FakeFeed::fail(feed.last(kListPath));
    test::spin(5);
    // The page number moves on after an answer and not after a request, so a failure leaves no gap
    // in the grid.
    EXPECT_EQ(home->currentPage(), 2);
    scrollToEnd();
    EXPECT_EQ(feed.last(kListPath)->parameters.value(QStringLiteral("page")), 2) << "the failed page again";

    // A full page with a repeat inside it: 19 shown, but paging goes on because 20 came.
    QVariantList page = test::shows(19, 21);
    // Ids 21 to 39 plus a second 21 make 20 entries. The repeat is dropped, which gives 20 + 19 =
    // 39 shows. Counting what was shown would take this for a short page and end paging too early.
    page << test::shows(1, 21);
    FakeFeed::answer(feed.last(kListPath), test::listResponse(page));
    test::spin(10);
    EXPECT_EQ(home->categoryVideos().size(), 39);
    EXPECT_EQ(home->collectionView()->numberOfItems(FeaturedViewController::gridSection), 39);
    EXPECT_EQ(home->currentPage(), 3);

    scrollToEnd();
    // Five shows, ids 40 to 44, bring the grid to 44. Fewer came than the limit of 20, so there is
    // no further page.
    FakeFeed::answer(feed.last(kListPath), test::listResponse(test::shows(5, 40), 100000));
    test::spin(10);
    EXPECT_EQ(home->categoryVideos().size(), 44);
    EXPECT_FALSE(home->hasMoreData());
    const size_t settled = feed.requests.size();
    scrollToEnd();
    EXPECT_EQ(feed.requests.size(), settled) << "a short page ends paging";
}

TEST_F(FeaturedViewControllerTest, EveryListCountsInEveryFormOfTheSuccessCode) {
    qint64 firstId = 0;
    // The code of an answer can arrive in several forms, and the three lists have to judge them
    // alike. A form that counts as a failure must leave the new ids out.
    for (const auto& form : test::successCodeForms()) {
        SCOPED_TRACE(form.name);
        firstId += 100; // ids of this form's answer alone, so a list kept from an earlier one is told apart
        open();
        refresh();
        // With firstId at 100 the banners start at 100, today's shows at 110 and the grid at 120,
        // and the next form starts at 200. The first id of a list therefore names both the list
        // and the form it came from.
        FakeFeed::answer(feed.last(kBannerPath), test::listResponse(test::shows(2, firstId), form.code));
        FakeFeed::answer(feed.last(kAssignedPath), test::listResponse(test::shows(4, firstId + 10), form.code));
        FakeFeed::answer(feed.last(kListPath), test::listResponse(test::shows(20, firstId + 20), form.code));
        test::spin(10);
        // Looks for the new first id and not for an empty list, because the reopened screen may be
        // showing lists cached by an earlier form.
        const auto shows = [](const QList<QVariantMap>& list, qint64 id) {
            return !list.isEmpty() && list.first().value(QStringLiteral("id")).toLongLong() == id;
        };
        EXPECT_EQ(shows(home->banners(), firstId), form.success);
        EXPECT_EQ(shows(home->assignedVideos(), firstId + 10), form.success);
        EXPECT_EQ(shows(home->categoryVideos(), firstId + 20), form.success);
        window.reset();
    }
}

TEST_F(FeaturedViewControllerTest, RefreshesNeverOverlapAndQueueOnce) {
    open();
    refresh();
    // Three calls during a running refresh must leave a single one waiting, not three.
    for (int i = 0; i < 3; ++i) {
        home->refreshFromAPI();
    }
    EXPECT_EQ(feed.to(kBannerPath).size(), 1u);
    // Ends the first refresh, and the spin inside the helper lets the queued one send its
    // requests.
    answerRefresh(test::shows(2, 1));
    EXPECT_EQ(feed.to(kBannerPath).size(), 2u) << "exactly one more refresh";
    // With the second refresh answered too, the count has to stay at 2: the queue must be empty
    // and not start itself again.
    answerRefresh(test::shows(2, 1));
    test::spin(10);
    EXPECT_EQ(feed.to(kBannerPath).size(), 2u);
}

TEST_F(FeaturedViewControllerTest, ReviewModeSkipsTodaysShowsAndNarrowsTheBar) {
    vstatus = QStringLiteral("ing");
    open();
    EXPECT_EQ(home->channels().size(), 7) << "the bar built at load holds every channel";
    refresh();
    // The screen does not ask for today's shows at all in review mode, rather than asking and
    // hiding them. answerRefresh() below copes with the missing request.
    EXPECT_EQ(feed.last(kAssignedPath), nullptr);
    answerRefresh(test::shows(2, 1));
    QList<qint64> ids;
    for (const ChannelData& channel : home->channels()) {
        ids << channel.id;
    }
    // The bar is narrowed by the refresh and not when it is built, and the remaining channels keep
    // their order.
    EXPECT_EQ(ids, (QList<qint64>{0, 49, 999}));
    EXPECT_EQ(home->channelButtons().size(), 3);
    EXPECT_EQ(home->collectionView()->numberOfItems(FeaturedViewController::assignedSection), 0);
}

// A configuration's arrival changes only what review mode shows: the cells on screen stay as they are (the banner
// the viewer was looking at stays, nothing is filled again), and review mode still drops today's shows at once.
TEST_F(FeaturedViewControllerTest, AConfigurationKeepsTheCellsOnScreenAndFollowsReviewMode) {
    open();
    refresh();
    answerRefresh(test::shows(7, 1), test::shows(3, 900));
    CollectionView* list = home->collectionView();
    // The cells are kept as pointers, and comparing them later shows whether the view still uses
    // the same cell or has made another with the same content.
    auto* banner =
        qobject_cast<BannerCollectionViewCell*>(list->cellForItem({FeaturedViewController::bannerSection, 0}));
    ASSERT_TRUE(banner);
    CollectionViewCell* firstShow = list->cellForItem({FeaturedViewController::gridSection, 0});
    ASSERT_TRUE(firstShow);
    const qreal page = banner->scrollView()->width();
    ASSERT_GT(page, 0);
    // Two page widths along is the third of the three banners. A carousel that is filled again
    // would go back to offset 0, which a check made on the first banner could not notice.
    banner->scrollView()->setContentOffset(QPointF(2 * page, 0), false);
    test::spin(5);

    // Nothing is answered from here on, so whatever changes below is due to the configuration
    // alone and not to new lists.
    refresh();
    EXPECT_EQ(banner->scrollView()->contentOffset().x(), 2 * page) << "the carousel went back to its first banner";
    EXPECT_EQ(list->cellForItem({FeaturedViewController::bannerSection, 0}), banner);
    EXPECT_EQ(list->cellForItem({FeaturedViewController::gridSection, 0}), firstShow);
    EXPECT_EQ(list->numberOfItems(FeaturedViewController::assignedSection), 4);

    vstatus = QStringLiteral("ing");
    refresh();
    EXPECT_EQ(list->numberOfItems(FeaturedViewController::assignedSection), 0);
    // Today's shows above the grid are gone, so the layout moves the first show up. The kept cell
    // has to move too: its real frame is compared with the place the layout gives it.
    EXPECT_EQ(list->frameForItem({FeaturedViewController::gridSection, 0}).top(),
              list->cellForItem({FeaturedViewController::gridSection, 0})->frame().top())
        << "a kept cell stayed where today's shows were";
}

// A start shows the cached feed, and its refresh mostly brings back the same lists: the cells on screen stay as they
// are (the banner the viewer is on stays, the channel bar is not made again). A list that did change fills the
// cells again.
TEST_F(FeaturedViewControllerTest, ARefreshThatBringsBackTheSameListsKeepsTheCells) {
    open();
    refresh();
    answerRefresh(test::shows(7, 1), test::shows(3, 900));
    // The same lists are now in the cache, and the reopened screen shows them before asking the
    // server.
    window.reset();
    open();
    CollectionView* list = home->collectionView();
    ASSERT_EQ(home->categoryVideos().size(), 7) << "the cached feed was not shown";
    auto* banner =
        qobject_cast<BannerCollectionViewCell*>(list->cellForItem({FeaturedViewController::bannerSection, 0}));
    ASSERT_TRUE(banner);
    auto* firstShow =
        qobject_cast<VideoGridCollectionViewCell*>(list->cellForItem({FeaturedViewController::gridSection, 0}));
    ASSERT_TRUE(firstShow);
    ASSERT_FALSE(home->channelButtons().isEmpty());
    // Held for its address alone: a rebuilt bar would have a different first button even with the
    // same channels on it.
    const Button* firstChannel = home->channelButtons().first();
    const qreal page = banner->scrollView()->width();
    ASSERT_GT(page, 0);
    banner->scrollView()->setContentOffset(QPointF(2 * page, 0), false);
    test::spin(5);

    refresh();
    answerRefresh(test::shows(7, 1), test::shows(3, 900));
    EXPECT_EQ(banner->scrollView()->contentOffset().x(), 2 * page) << "the carousel went back to its first banner";
    EXPECT_EQ(list->cellForItem({FeaturedViewController::bannerSection, 0}), banner);
    EXPECT_EQ(list->cellForItem({FeaturedViewController::gridSection, 0}), firstShow);
    EXPECT_EQ(home->channelButtons().first(), firstChannel) << "the channel bar was made again";

    refresh();
    // The number of shows stays at 7 while their ids start at 100, so comparing counts would miss
    // the change.
    answerRefresh(test::shows(7, 100), test::shows(3, 900));
    // Looked up again, because the changed list may have replaced the cell that firstShow points
    // to.
    auto* shown =
        qobject_cast<VideoGridCollectionViewCell*>(list->cellForItem({FeaturedViewController::gridSection, 0}));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->card().titleLabel->text(), QStringLiteral("Show 100")) << "a changed grid kept its old cells";
    EXPECT_EQ(list->numberOfItems(FeaturedViewController::gridSection), 7);
}

TEST_F(FeaturedViewControllerTest, OnlyALaterOnlineReportRefreshes) {
    open();
    // An invalid value leaves the key out altogether, which stands for a report that does not say
    // whether there is a connection.
    auto report = [](const QVariant& connected) {
        QVariantMap info;
        if (connected.isValid()) {
            info.insert(QStringLiteral("isConnected"), connected);
        }
        NotificationCenter::defaultCenter().post(NetworkInfoService::networkStatusDidChange, {}, info);
        test::spin(5);
    };
    report(true);
    EXPECT_TRUE(feed.requests.empty()) << "the first report only marks the start";
    // Neither a loss of connection nor a report without the key may start a refresh. The online
    // report after them is the second one, and it does.
    report(false);
    report(QVariant());
    EXPECT_TRUE(feed.requests.empty());
    report(true);
    EXPECT_EQ(feed.to(kBannerPath).size(), 1u);
}

TEST_F(FeaturedViewControllerTest, BannerJumpsOpenOnlyShowsAndWebPages) {
    open();
    URLOpener::Recorder links;
    struct Case {
        const char* name;
        QVariant type;
        QVariant jump;
        std::optional<qint64> show;
        bool link;
    };
    // Type 1 opens a show when the target is a positive whole number, given as digits or as a
    // number. Type 2 opens a link when it is a web address. Everything else does nothing,
    // including a type sent as the text "1", which is not taken for the number 1.
    const std::vector<Case> cases = {
        {"a show id as digits", 1, QStringLiteral("123"), 123, false},
        {"a show id as a number", 1, 77, 77, false},
        {"digits with a letter", 1, QStringLiteral("12a3"), std::nullopt, false},
        {"a zero id", 1, 0, std::nullopt, false},
        {"a negative id", 1, QStringLiteral("-5"), std::nullopt, false},
        {"a web page", 2, QStringLiteral("https://example.com/promo"), std::nullopt, true},
        {"an empty link", 2, QString(), std::nullopt, false},
        {"a local file", 2, QStringLiteral("file:///etc/passwd"), std::nullopt, false},
        {"another scheme", 2, QStringLiteral("corvale://settings"), std::nullopt, false},
        {"an unknown type", 3, QStringLiteral("123"), std::nullopt, false},
        {"a type sent as text", QStringLiteral("1"), QStringLiteral("123"), std::nullopt, false},
        {"no type", QVariant(), QStringLiteral("123"), std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        // The recorder keeps the links of earlier rows, so each row counts just what it has added.
        const qsizetype linksBefore = links.urls().size();
        QVariantMap banner{{QStringLiteral("jump"), c.jump}};
        // Without this check the "no type" row would send the key with an invalid value, instead
        // of a banner without the key.
        if (c.type.isValid()) {
            banner.insert(QStringLiteral("jump_type"), c.type);
        }
        home->handleBannerTap(banner);
        if (c.show) {
            ASSERT_EQ(opened.size(), 1);
            EXPECT_EQ(opened[0], (QVariantMap{{QStringLiteral("id"), *c.show}}));
        } else {
            EXPECT_TRUE(opened.isEmpty());
        }
        EXPECT_EQ(links.urls().size() - linksBefore, c.link ? 1 : 0);
        // Goes back to the home screen without an animation, so every row starts from the same
        // stack.
        nav->popToRootViewController(false);
    }
}

TEST_F(FeaturedViewControllerTest, HistoryEntriesOpenWithTheirDecimalId) {
    struct Case {
        const char* name;
        QString id;
        std::optional<qint64> show;
    };
    // "00042" is read as decimal 42, with the zeros making no difference. Letters, an empty id and
    // zero give no data, so such an entry has nothing to open.
    for (const Case& c :
         {Case{"leading zeros", QStringLiteral("00042"), 42}, Case{"letters", QStringLiteral("4a2"), std::nullopt},
          Case{"empty", QString(), std::nullopt}, Case{"zero", QStringLiteral("0"), std::nullopt}}) {
        SCOPED_TRACE(c.name);
        const auto data = FeaturedViewController::historyVideoData(historyEntry(c.id));
        ASSERT_EQ(data.has_value(), c.show.has_value());
        if (data) {
            EXPECT_EQ(data->value(QStringLiteral("id")), *c.show);
            // The title still says "Watched 00042": just the id is turned into a number.
            EXPECT_EQ(data->value(QStringLiteral("name")), QStringLiteral("Watched ") + c.id);
            EXPECT_EQ(data->value(QStringLiteral("overview")), QString());
            EXPECT_EQ(data->value(QStringLiteral("category")), QString());
        }
    }
}

TEST_F(FeaturedViewControllerTest, ContinueWatchingKeepsUnfinishedShowsOfTheNewestTen) {
    for (int i = 0; i < 12; ++i) {
        // The ids run from 100 to 111 with the newest first, and 101 is finished. The newest ten
        // are 100 to 109, and without 101 nine remain. Removing finished shows before counting to
        // ten would give ten instead.
        history << historyEntry(QString::number(100 + i), i == 1 ? 1.0 : 0.5);
    }
    open();
    test::spin(10);
    ASSERT_EQ(home->recentHistory().size(), 9) << "ten newest, less the finished one";
    // The nine shows share one item, because the row is a single cell.
    EXPECT_EQ(home->collectionView()->numberOfItems(FeaturedViewController::historySection), 1);
    EXPECT_EQ(home->sizeForItem(home->collectionView(), {FeaturedViewController::historySection, 0}),
              QSizeF(390 - 32, 100));
    home->openHistoryVideo(home->recentHistory().first());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].value(QStringLiteral("id")), 100);
    // Takes the show page off the stack again. Otherwise the history page opened below would be
    // the third controller and not the second.
    nav->popToRootViewController(false);

    auto* header = qobject_cast<BaseSectionHeaderView*>(
        home->collectionView()->headerForSection(FeaturedViewController::historySection));
    ASSERT_TRUE(header);
    EXPECT_FALSE(header->actionButton()->isHidden());
    header->handleActionTap();
    test::spin(10);
    EXPECT_EQ(nav->viewControllers().size(), 2) << "the header opens the watch history";
}

TEST_F(FeaturedViewControllerTest, TheEmptyStateSitsBelowTheRowWhenThereIsHistory) {
    open();
    refresh();
    FakeFeed::answer(feed.last(kBannerPath), test::listResponse({}));
    FakeFeed::answer(feed.last(kAssignedPath), test::listResponse({}));
    FakeFeed::answer(feed.last(kListPath), test::listResponse({}));
    test::spin(10);
    EXPECT_FALSE(home->emptyStateView()->isHidden());
    // The offset moves the icon from the centre: 100 up when the screen is otherwise empty, 100
    // down when the history row takes up the space above.
    EXPECT_EQ(home->emptyStateView()->iconCenterYConstraint()->offset(), -100);

    history << historyEntry(QStringLiteral("5"));
    // The screen reads the history through its callback and does not notice that the fixture's
    // list has changed, so it has to be told to load it.
    home->loadRecentHistory();
    test::spin(10);
    EXPECT_FALSE(home->emptyStateView()->isHidden());
    EXPECT_EQ(home->emptyStateView()->iconCenterYConstraint()->offset(), 100);
}

TEST_F(FeaturedViewControllerTest, AFirstStartShowsItIsLoadingUntilTheServerAnswers) {
    // No cache yet, and a show to continue: before any answer, nothing is known to be missing.
    history << historyEntry(QStringLiteral("5"));
    open();
    test::spin(10);
    EXPECT_TRUE(home->emptyStateView()->isHidden()) << "no \"No videos found\" before the first answer";
    EXPECT_TRUE(home->loadingIndicator()->isAnimating());
    refresh();
    FakeFeed::answer(feed.last(kBannerPath), test::listResponse({}));
    FakeFeed::answer(feed.last(kAssignedPath), test::listResponse({}));
    // Two of three lists are in and empty. The grid decides whether the home is empty, so the
    // screen keeps loading until that answer comes as well.
    test::spin(10);
    EXPECT_TRUE(home->emptyStateView()->isHidden()) << "the grid has not answered yet";
    EXPECT_TRUE(home->loadingIndicator()->isAnimating());
    FakeFeed::answer(feed.last(kListPath), test::listResponse({}));
    test::spin(10);
    EXPECT_FALSE(home->emptyStateView()->isHidden()) << "an empty answer is an empty home";
    EXPECT_FALSE(home->loadingIndicator()->isAnimating());
}

TEST_F(FeaturedViewControllerTest, AFailedFirstPageWithAnEmptyGridShowsTheEmptyState) {
    open();
    refresh();
    FakeFeed::answer(feed.last(kBannerPath), test::listResponse({}));
    // Three shows for today do arrive, which shows that the empty state depends on the grid and
    // not on the screen having nothing at all.
    FakeFeed::answer(feed.last(kAssignedPath), test::listResponse(test::shows(3, 500)));
    FakeFeed::fail(feed.last(kListPath));
    test::spin(10);
    EXPECT_EQ(home->assignedVideos().size(), 3);
    EXPECT_FALSE(home->emptyStateView()->isHidden());
    EXPECT_FALSE(home->isRefreshingFromAPI()) << "a failed load still ends the refresh";
}

// The empty state's Refresh takes a finger at its centre, whether Home failed or found nothing, with or without
// the row of shows to continue above it; a pull started on the empty state refreshes too.
TEST_F(FeaturedViewControllerTest, TheEmptyStatesRefreshTakesAFingerAtItsCentre) {
    struct Case {
        const char* name;
        bool fails;
        bool withHistory;
    };
    for (const Case& c : {Case{"server down", true, false}, Case{"no videos found", false, false},
                          Case{"no videos found under the history row", false, true}}) {
        SCOPED_TRACE(c.name);
        history.clear();
        if (c.withHistory)
            history << historyEntry(QStringLiteral("5"));
        // Every list of the running refresh fails, or answers with nothing.
        const auto settle = [&] {
            for (const QString& path : {kBannerPath, kAssignedPath, kListPath}) {
                if (c.fails)
                    FakeFeed::fail(feed.last(path));
                else
                    FakeFeed::answer(feed.last(path), test::listResponse({}));
            }
            test::spin(10);
        };
        open();
        refresh();
        settle();
        Button* button = home->emptyStateView()->refreshButton();
        ASSERT_TRUE(button->isVisible());
        test::Finger finger(window.get());
        auto before = feed.requests.size();
        // The tap is given as a point in the window and not sent to the button, so it also tests
        // that the button can be reached there.
        finger.tap(button->mapTo(window.get(), button->rect().center()));
        test::spin(5);
        EXPECT_GT(feed.requests.size(), before) << "Refresh under a finger does nothing";
        settle();
        ASSERT_TRUE(button->isVisible());

        before = feed.requests.size();
        // Starts 200 above the middle of the empty view, away from its centre, and pulls down by
        // 400.
        const QPoint top = home->emptyStateView()->mapTo(
            window.get(), QPoint(home->emptyStateView()->width() / 2, home->emptyStateView()->height() / 2 - 200));
        finger.drag(top, top + QPoint(0, 400));
        test::spin(5);
        EXPECT_GT(feed.requests.size(), before) << "a pull over the empty state does nothing";
        window.reset();
    }
}

// Started with the server down, no configuration comes: the screen loads by itself after a while, says why it
// has nothing when that fails (with the retry), tries again later by itself, and fills once the server answers.
TEST_F(FeaturedViewControllerTest, AStartWithTheServerDownSaysWhyAndLoadsOnceTheServerIsBack) {
    open();
    EXPECT_TRUE(feed.requests.empty());
    // No configuration notice is posted in this case, so the screen's own fallback timer is what
    // starts the first load.
    clock.advance(FeaturedViewController::firstRefreshFallbackMs);
    test::spin(5);
    ASSERT_TRUE(feed.last(kListPath)) << "nothing loads without a configuration";
    FakeFeed::fail(feed.last(kBannerPath));
    FakeFeed::fail(feed.last(kAssignedPath));
    FakeFeed::fail(feed.last(kListPath));
    test::spin(10);
    EXPECT_FALSE(home->loadingIndicator()->isAnimating()) << "a spinner for ever";
    EXPECT_FALSE(home->emptyStateView()->isHidden());
    EXPECT_TRUE(home->showsLoadFailure());
    // The same view serves a failure and an empty catalogue, so the text is what tells the viewer
    // which of the two it is.
    EXPECT_NE(home->emptyStateView()->messageLabel()->text(), Localization::text("categoryNoVideosFound"))
        << "a failure is not an empty catalogue";
    EXPECT_FALSE(home->emptyStateView()->refreshButton()->isHidden());
    const auto screenshots = test::screenshotsDirectory();
    // A picture is saved just when a directory for screenshots is set; the checks do not depend on
    // it.
    if (!screenshots.isEmpty())
        window->grab().save(screenshots + QStringLiteral("/home-server-down.png"));

    // The server is still down at the first retry, and back at the second: the waits grow.
    const auto requestsBefore = feed.requests.size();
    // The first retry is due within 5 seconds of the failure. The second takes longer: nothing
    // after 5 more seconds, but a request by the time 10 have passed.
    clock.advance(5000);
    test::spin(5);
    ASSERT_GT(feed.requests.size(), requestsBefore) << "no retry by itself";
    FakeFeed::fail(feed.last(kBannerPath));
    FakeFeed::fail(feed.last(kAssignedPath));
    FakeFeed::fail(feed.last(kListPath));
    test::spin(10);
    const auto afterFirstRetry = feed.requests.size();
    clock.advance(5000);
    test::spin(5);
    EXPECT_EQ(feed.requests.size(), afterFirstRetry) << "the second retry waits longer";
    clock.advance(5000);
    test::spin(5);
    ASSERT_GT(feed.requests.size(), afterFirstRetry);
    answerRefresh(test::shows(20, 1));
    EXPECT_EQ(home->categoryVideos().size(), 20);
    EXPECT_FALSE(home->showsLoadFailure());
    EXPECT_TRUE(home->emptyStateView()->isHidden());
    // The text has to go back even though the view is hidden now, or a later empty answer would be
    // reported as a failure.
    EXPECT_EQ(home->emptyStateView()->messageLabel()->text(), Localization::text("categoryNoVideosFound"));
    // Loaded: no more tries.
    const auto loaded = feed.requests.size();
    // Two minutes are far more than the waits seen above, so a retry timer still running after the
    // success would show up here.
    clock.advance(120000);
    test::spin(5);
    EXPECT_EQ(feed.requests.size(), loaded);
}

// A start whose configuration arrives in time loads once, not again when the wait for it ends.
TEST_F(FeaturedViewControllerTest, AConfigurationInTimeIsTheOnlyFirstLoad) {
    open();
    refresh();
    answerRefresh(test::shows(20, 1));
    const auto loaded = feed.requests.size();
    // The fallback's full waiting time passes after the load. A timer that the configuration had
    // not called off would ask for everything again.
    clock.advance(FeaturedViewController::firstRefreshFallbackMs);
    test::spin(5);
    EXPECT_EQ(feed.requests.size(), loaded);
}

TEST_F(FeaturedViewControllerTest, GridTapsOpenTheShowDictionaryUnchanged) {
    open();
    refresh();
    answerRefresh(test::shows(3, 10));
    home->collectionView()->selectItem({FeaturedViewController::gridSection, 1});
    ASSERT_EQ(opened.size(), 1);
    // The grid holds ids 10, 11 and 12, so item 1 is show 11. The whole map is compared, since the
    // show page gets the server's entry as it came, and not a selection of its fields.
    EXPECT_EQ(opened[0], test::shows(1, 11).first().toMap());
    home->collectionView()->selectItem({FeaturedViewController::assignedSection, 0});
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1].value(QStringLiteral("id")), 500);
    // Calls the handler directly, since there is no such item to tap. An index that is out of date
    // has to be ignored, not used to read past the three shows.
    home->didSelectItem(home->collectionView(), {FeaturedViewController::gridSection, 99});
    EXPECT_EQ(opened.size(), 2) << "an index past the list opens nothing";
}
