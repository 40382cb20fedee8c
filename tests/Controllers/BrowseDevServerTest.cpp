// The category tab and the recommendation feed against the devserver, through the app's own server client and, for
// the feed, the real player.
#include "Controllers/CategoryViewController.h"
#include "Controllers/RecommendViewController.h"
#include "Services/CacheService.h"
#include "Views/VideoPlayerView.h"
#include "platform/core/Localization.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/VideoFrameHub.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace corvale;
using corvale::test::waitFor;

namespace {

constexpr int kServerWait = 30000;

class BrowseDevServerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.isRunning()) << server.output().toStdString();
        Animator::setEnabled(false);
        Localization::apply(QStringLiteral("en"));
    }
    void TearDown() override {
        window.reset();
        test::spin(50);
        Animator::setEnabled(true);
    }

    void host(ViewController* screen) {
        window = std::make_unique<PhoneWindow>();
        nav = new NavigationController(screen);
        window->setRootViewController(nav);
        window->show();
    }

    CategoryViewController* openCategories() {
        CategoryViewController::Dependencies deps{};
        deps.hasFetchedConfig = [] { return true; };
        deps.makeDetailViewController = [](const QVariantMap&) -> ViewController* { return new ViewController; };
        auto* page = new CategoryViewController(deps);
        host(page);
        return page;
    }

    // Loads the next pages until the server has no more, as scrolling to the end does.
    static void pageToTheEnd(CategoryViewController* page) {
        while (page->hasMoreData()) {
            const int before = int(page->videos().size());
            page->collectionView()->setContentOffset(page->collectionView()->maximumContentOffset());
            ASSERT_TRUE(waitFor([&] { return !page->isLoadingMore() && !page->isLoading(); }, kServerWait));
            if (page->videos().size() == before && page->hasMoreData())
                FAIL() << "a next page added nothing";
        }
    }

    // The dozen built-in shows and forty more short dramas: lists long enough to page and swipe through.
    test::DevServer server{QStringList{QStringLiteral("--extra-shows"), QStringLiteral("40")}};
    std::unique_ptr<PhoneWindow> window;
    NavigationController* nav = nullptr;
};

TEST_F(BrowseDevServerTest, FiltersPagingAndTheCacheOfTheCategoryTab) {
    auto* page = openCategories();
    ASSERT_TRUE(
        waitFor([&] { return page->segmentButtons().size() >= 4 && page->videos().size() == 20; }, kServerWait));
    ASSERT_TRUE(waitFor([&] { return !page->isLoading(); }, kServerWait));

    // Short dramas, then a genre; then the genre is cleared again.
    page->segmentButtonTapped(QStringLiteral("contentType"));
    page->selectChip(page->filterItems()[3]); // short dramas
    ASSERT_EQ(page->selectedContentType(), 5);
    ASSERT_TRUE(waitFor([&] { return !page->isLoading(); }, kServerWait));
    EXPECT_EQ(page->videos().size(), 20);
    pageToTheEnd(page);
    EXPECT_EQ(page->videos().size(), 50) << "ten built-in and forty extra short dramas";

    const QString genreRow = page->rowIds().value(2);
    page->segmentButtonTapped(genreRow);
    ASSERT_GT(page->filterItems().size(), 1);
    page->selectChip(page->filterItems()[0]);
    // A change while that page loads: the running request goes, and the newest filters win.
    page->segmentButtonTapped(genreRow);
    page->selectChip(page->filterItems().last()); // clear
    EXPECT_TRUE(page->selectedCategoryItems().isEmpty());
    ASSERT_TRUE(waitFor([&] { return !page->isLoading(); }, kServerWait));
    EXPECT_EQ(page->videos().size(), 20);
    test::spin(300); // an answer to the dropped request would land by now
    EXPECT_EQ(page->videos().size(), 20);
    const auto cached = CacheService::shared().cachedCategoryVideos(1, std::nullopt, {}, 5);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->size(), 20);

    // Reopened, the tab shows its cached configuration at once, and the first page of its (reset) filters.
    const qint64 firstShow = page->videos().first().showId;
    window.reset();
    CategoryViewController::Dependencies deps{};
    deps.hasFetchedConfig = [] { return false; };
    auto* again = new CategoryViewController(deps);
    host(again);
    EXPECT_GE(again->segmentButtons().size(), 4);
    EXPECT_EQ(again->videos().size(), 20);
    Q_UNUSED(firstShow)
}

TEST_F(BrowseDevServerTest, TheFeedPlaysOnlyTheShownPageThroughThirtySwipesDownAndTenUp) {
    RecommendViewController::Dependencies deps;
    // The hotness order of the recommend list puts the forty extra dramas first, each with a 360p stream.
    deps.useRecommendApi = [] { return true; };
    auto* feed = new RecommendViewController(deps);
    host(feed);

    const auto livePlayers = [&] {
        test::spin(5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return int(feed->findChildren<MediaPlayer*>().size());
    };
    const auto shownHasFirstFrame = [&] {
        const auto shown = feed->pageViewController()->viewControllers();
        auto* page = shown.isEmpty() ? nullptr : qobject_cast<RecommendVideoPageViewController*>(shown.first());
        auto* player = page ? page->playerView()->player() : nullptr;
        return player && player->videoOutput() && player->videoOutput()->frameCount() > 0;
    };
    const auto onlyTheShownPagePlays = [&] {
        const auto shown = feed->pageViewController()->viewControllers();
        int playing = 0;
        for (auto* page : feed->cachedViewControllers()) {
            auto* player = page->playerView()->player();
            if (player && player->rate() > 0) {
                ++playing;
                if (shown.isEmpty() || shown.first() != page)
                    return false;
            }
        }
        return playing == 1;
    };

    ASSERT_TRUE(waitFor(shownHasFirstFrame, kServerWait));
    int maxLive = livePlayers();
    const auto step = [&](bool forward, int index) {
        ASSERT_TRUE(forward ? feed->pageViewController()->goToNextPage(true)
                            : feed->pageViewController()->goToPreviousPage(true))
            << "at " << index;
        ASSERT_TRUE(waitFor(shownHasFirstFrame, kServerWait)) << "no first frame at " << feed->currentIndex();
        EXPECT_TRUE(onlyTheShownPagePlays()) << "at " << feed->currentIndex();
        maxLive = std::max(maxLive, livePlayers());
        EXPECT_LE(feed->cachedViewControllers().size(), 3);
    };
    for (int i = 0; i < 30; ++i) {
        // The pager offers the next page once the list has it.
        ASSERT_TRUE(waitFor([&] { return feed->pageViewController()->pageAfter() != nullptr; }, kServerWait));
        step(true, i);
    }
    EXPECT_EQ(feed->currentIndex(), 30);
    for (int i = 0; i < 10; ++i)
        step(false, i);
    EXPECT_EQ(feed->currentIndex(), 20);
    EXPECT_LE(maxLive, 3) << "players alive at once";
    test::saveScreenshot(window.get(), QStringLiteral("feed-devserver"));
}

} // namespace
