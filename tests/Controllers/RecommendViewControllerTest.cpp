#include "Controllers/RecommendViewController.h"

#include "BrowseTestSupport.h"
#include "Controllers/RecommendVideoPageViewController.h"
#include "Services/NetworkInfoService.h"
#include "Views/VideoPlayerView.h"
#include "platform/core/Localization.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Animator.h"
#include "platform/ui/FirstFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackView.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/UiTestSupport.h"
#include "support/FakeMediaPlayer.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace corvale;
using test::FakeMediaPlayer;
using test::ScriptedServer;

namespace {

const QString kShowListPath = QStringLiteral("/qorn/show/list");
const QString kRecommendPath = QStringLiteral("/qorn/show/recommend/list");

QString streamURL(qint64 showId) {
    return QStringLiteral("http://127.0.0.1:9/media/%1/1/360p/index.m3u8").arg(showId);
}

QVariantMap listData(qint64 from, int count, int total) {
    return {{QStringLiteral("list"), test::showDictionaries(from, count)}, {QStringLiteral("count"), total}};
}

// What the feed shows over its empty pager: the message a viewer reads, and the retry a finger reaches (null when
// none shows).
struct EmptyFeed {
    QString message;
    QWidget* retry = nullptr;
};
EmptyFeed emptyFeed(QWidget* window, RecommendViewController* feed) {
    EmptyFeed shown;
    for (auto* label : feed->findChildren<Label*>())
        if (label->isVisible() && !label->text().isEmpty())
            shown.message = label->text();
    if (auto* retry = feed->findChild<QWidget*>(QStringLiteral("emptyStateRefreshButton"));
        retry && retry->isVisible()) {
        QWidget* hit = window->childAt(retry->mapTo(window, retry->rect().center()));
        if (hit == retry || retry->isAncestorOf(hit))
            shown.retry = retry;
    }
    return shown;
}

// The feed in a navigation stack of its own in a phone window, over a list server the test answers, and over show
// and episode servers that answer at once (or hold their answers while `holdDetails` is set).
class RecommendViewControllerTest : public testing::Test {
protected:
    void SetUp() override {
        Animator::setEnabled(false);
        Localization::apply(QStringLiteral("en"));
        FakeMediaPlayer::install();
    }
    void TearDown() override {
        window.reset();
        test::spin(10);
        FakeMediaPlayer::uninstall();
        Animator::setEnabled(true);
    }

    RecommendVideoPageViewController::Dependencies pageDependencies() {
        RecommendVideoPageViewController::Dependencies deps;
        deps.fetchShowDetail = [this](qint64 showId, std::optional<int> resolution) {
            showRequests << showId;
            EXPECT_EQ(resolution, 2);
            if (holdDetails)
                return details.publisher(QStringLiteral("/qorn/show/detail"), {{QStringLiteral("show_id"), showId}});
            return Publisher<QVariantMap>::just(ScriptedServer::envelope(QVariantMap{
                {QStringLiteral("name"), QStringLiteral("Detail %1").arg(showId)},
                {QStringLiteral("episodes"), QVariantList{QVariantMap{{QStringLiteral("id"), showId * 100 + 1},
                                                                      {QStringLiteral("episode_index"), 1}}}}}));
        };
        deps.fetchEpisodeDetail = [this](qint64 showId, std::optional<qint64> episodeId,
                                         std::optional<int> resolution) {
            episodeRequests << episodeId.value_or(-1);
            EXPECT_EQ(resolution, 2);
            return Publisher<QVariantMap>::just(ScriptedServer::envelope(QVariantMap{
                {QStringLiteral("videos"), QVariantList{QVariantMap{{QStringLiteral("video_path"), streamURL(showId)},
                                                                    {QStringLiteral("resolution"), 2}}}}}));
        };
        deps.translateDescription = [](const QString& text, const QString&,
                                       const std::function<void(const QString&)>& callback) {
            callback(text);
            return std::optional<AnyCancellable>();
        };
        return deps;
    }

    RecommendViewController* open(bool useRecommendApi = false) {
        RecommendViewController::Dependencies deps;
        deps.request = server.requester();
        deps.fetchRecommendVideos = [this](int page, int limit) {
            return server.publisher(kRecommendPath, {{QStringLiteral("page"), page}, {QStringLiteral("limit"), limit}});
        };
        deps.useRecommendApi = [useRecommendApi] { return useRecommendApi; };
        deps.page = pageDependencies();
        deps.makeDetailViewController = [this](const QVariantMap& data) -> ViewController* {
            opened << data;
            return new ViewController;
        };
        window = std::make_unique<PhoneWindow>();
        feed = new RecommendViewController(deps);
        nav = new NavigationController(feed);
        window->setRootViewController(nav);
        window->show();
        test::spin(20);
        return feed;
    }

    // The feed in a tab bar beside another screen, in the first tab or the second; set up, not shown yet.
    TabBarController* feedInTabs(bool feedFirst) {
        RecommendViewController::Dependencies deps;
        deps.request = server.requester();
        deps.useRecommendApi = [] { return false; };
        deps.page = pageDependencies();
        window = std::make_unique<PhoneWindow>();
        auto* tabs = new TabBarController;
        feed = new RecommendViewController(deps);
        auto* feedTab = new NavigationController(feed);
        if (feedFirst)
            tabs->setTabs({{feedTab, QStringLiteral("Feed"), QStringLiteral("play.rectangle.fill"), {}},
                           {new ViewController, QStringLiteral("Other"), QStringLiteral("person.fill"), {}}});
        else
            tabs->setTabs({{new ViewController, QStringLiteral("Home"), QStringLiteral("house.fill"), {}},
                           {feedTab, QStringLiteral("Feed"), QStringLiteral("play.rectangle.fill"), {}}});
        window->setRootViewController(tabs);
        return tabs;
    }

    // The feed with its first list page of `count` shows (ids from 1) out of `total`, its first page installed.
    void openWithList(int count = 10, int total = 25) {
        open();
        server.answerData(0, listData(1, count, total));
        ASSERT_TRUE(test::waitFor([&] { return !feed->pageViewController()->viewControllers().isEmpty(); }));
    }

    RecommendVideoPageViewController* current() const {
        const auto shown = feed->pageViewController()->viewControllers();
        return shown.isEmpty() ? nullptr : qobject_cast<RecommendVideoPageViewController*>(shown.first());
    }

    void swipe(bool forward) {
        auto* pager = feed->pageViewController();
        ASSERT_TRUE(forward ? pager->goToNextPage(true) : pager->goToPreviousPage(true));
        test::spin(5);
    }

    // The players that exist, and those that play.
    static int livePlayers() {
        // What was let go is deleted on the next turn of the loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return int(FakeMediaPlayer::made().size());
    }
    static QList<FakeMediaPlayer*> playingPlayers() {
        QList<FakeMediaPlayer*> playing;
        for (auto* player : FakeMediaPlayer::made())
            if (player->rate() > 0)
                playing << player;
        return playing;
    }

    ScriptedServer server;
    ScriptedServer details;
    bool holdDetails = false;
    QList<qint64> showRequests;
    QList<qint64> episodeRequests;
    QList<QVariantMap> opened;
    std::unique_ptr<PhoneWindow> window;
    RecommendViewController* feed = nullptr;
    NavigationController* nav = nullptr;
};

TEST_F(RecommendViewControllerTest, TheSwitchChoosesTheListSource) {
    const struct {
        bool useRecommendApi;
        QString path;
    } cases[] = {{false, kShowListPath}, {true, kRecommendPath}};
    for (const auto& c : cases) {
        server.calls.clear();
        open(c.useRecommendApi);
        ASSERT_EQ(server.calls.size(), 1);
        EXPECT_EQ(server.calls[0]->path, c.path);
        EXPECT_EQ(server.calls[0]->parameters.value("page").toInt(), 1);
        EXPECT_EQ(server.calls[0]->parameters.value("limit").toInt(), 10);
        EXPECT_EQ(server.calls[0]->parameters.value("content_type").toInt(), c.useRecommendApi ? 0 : 5);
        window.reset();
    }
}

TEST_F(RecommendViewControllerTest, TheFirstPagePlaysAndTheListPagesFollowTheViewer) {
    openWithList(10, 25);
    EXPECT_TRUE(feed->hasMoreData());
    ASSERT_TRUE(current());
    EXPECT_EQ(feed->currentIndex(), 0);
    EXPECT_EQ(showRequests, QList<qint64>{1}) << "the page after waits without fetching";
    ASSERT_EQ(playingPlayers().size(), 1);
    EXPECT_EQ(playingPlayers()[0]->url(), QUrl(streamURL(1)));

    // The page after index 7 is asked for on arriving at 7: the second list page loads.
    for (int i = 0; i < 7; ++i)
        swipe(true);
    EXPECT_EQ(feed->currentIndex(), 7);
    ASSERT_EQ(server.calls.size(), 2);
    EXPECT_EQ(server.calls[1]->parameters.value("page").toInt(), 2);
    server.answerData(1, listData(11, 10, 25));
    for (int i = 0; i < 10; ++i)
        swipe(true);
    ASSERT_EQ(server.calls.size(), 3);
    EXPECT_EQ(server.calls[2]->parameters.value("page").toInt(), 3);
    server.answerData(2, listData(21, 5, 25));
    EXPECT_FALSE(feed->hasMoreData());
    // The viewer goes on to the last show; no fourth list page is asked for.
    while (feed->pageViewController()->goToNextPage(true))
        test::spin(1);
    EXPECT_EQ(feed->currentIndex(), 24);
    EXPECT_EQ(server.calls.size(), 3);
}

TEST_F(RecommendViewControllerTest, OnlyTheShownPagePlaysAndAtMostThreePagesLive) {
    openWithList(10, 40);
    int listAnswers = 1;
    const auto check = [&](const char* where) {
        SCOPED_TRACE(where);
        test::spin(5); // pages and players let go of are deleted on the next turn
        EXPECT_LE(feed->cachedViewControllers().size(), 3);
        EXPECT_LE(livePlayers(), 3);
        const auto playing = playingPlayers();
        ASSERT_EQ(playing.size(), 1);
        EXPECT_EQ(playing[0]->url(), QUrl(streamURL(feed->currentIndex() + 1)));
        EXPECT_TRUE(current()->isViewVisible());
    };
    for (int i = 0; i < 30; ++i) {
        // Answer list pages as the feed asks for them.
        while (server.calls.size() > listAnswers) {
            server.answerData(listAnswers, listData(listAnswers * 10 + 1, 10, 40));
            ++listAnswers;
        }
        swipe(true);
        check("forward");
    }
    EXPECT_EQ(feed->currentIndex(), 30);
    for (int i = 0; i < 10; ++i) {
        swipe(false);
        check("back");
    }
    EXPECT_EQ(feed->currentIndex(), 20);
    // Each arrival on the way down fetched its show once, never twice for one swipe.
    QMap<qint64, int> perShow;
    for (const qint64 id : showRequests)
        ++perShow[id];
    for (qint64 id = 2; id <= 19; ++id)
        EXPECT_EQ(perShow.value(id), 1) << id;
}

TEST_F(RecommendViewControllerTest, ASwipeStartsOneChainAndNeverRestartsThePreview) {
    openWithList();
    swipe(true);
    // One show request and one player for the arrival, though the page's appearance and the feed both ask.
    EXPECT_EQ(showRequests.count(2), 1);
    int made = 0;
    for (auto* player : FakeMediaPlayer::made())
        made += player->url() == QUrl(streamURL(2)) ? 1 : 0;
    EXPECT_EQ(made, 1);
    auto* page = current();
    page->playerView()->player()->seek(12);
    static_cast<FakeMediaPlayer*>(page->playerView()->player())->setTime(12);
    // Back and forth by one: the kept page resumes where it was instead of starting again.
    swipe(false);
    swipe(true);
    EXPECT_EQ(current(), page);
    EXPECT_EQ(showRequests.count(2), 1);
    EXPECT_EQ(page->playerView()->player()->currentTime(), 12);
    EXPECT_TRUE(page->playerView()->isPlaying());
}

TEST_F(RecommendViewControllerTest, AFailedListPageIsAskedForAgain) {
    openWithList(10, 25);
    for (int i = 0; i < 7; ++i)
        swipe(true);
    ASSERT_EQ(server.calls.size(), 2);
    server.fail(1);
    EXPECT_EQ(feed->currentPage(), 1);
    EXPECT_FALSE(feed->isLoadingMore());
    swipe(true);
    ASSERT_EQ(server.calls.size(), 3);
    EXPECT_EQ(server.calls[2]->parameters.value("page").toInt(), 2);
}

TEST_F(RecommendViewControllerTest, UnreadableOrEmptyListsLeaveTheFeedEmpty) {
    const QVariantMap answers[] = {
        ScriptedServer::envelope(QVariantMap{{QStringLiteral("count"), 3}}),
        ScriptedServer::envelope(QVariantMap{{QStringLiteral("list"), QVariantList()}, {QStringLiteral("count"), 0}}),
    };
    for (const auto& answer : answers) {
        server.calls.clear();
        open();
        server.answer(0, answer);
        test::spin(10);
        EXPECT_TRUE(feed->videos().isEmpty());
        EXPECT_TRUE(feed->pageViewController()->viewControllers().isEmpty());
        EXPECT_FALSE(feed->loadingIndicator()->isAnimating());
        // Not a black screen: it says so, and a retry asks again.
        const EmptyFeed shown = emptyFeed(window.get(), feed);
        EXPECT_EQ(shown.message, Localization::text("categoryNoVideosFound"));
        ASSERT_NE(shown.retry, nullptr);
        test::Finger(window.get()).tap(shown.retry->mapTo(window.get(), shown.retry->rect().center()));
        test::spin(5);
        EXPECT_EQ(server.calls.size(), 2);
        window.reset();
    }
    // A missing count ends the list after the first page; a single show has no neighbours.
    server.calls.clear();
    open();
    server.answerData(0, QVariantMap{{QStringLiteral("list"), test::showDictionaries(1, 1)}});
    ASSERT_TRUE(test::waitFor([&] { return current() != nullptr; }));
    EXPECT_FALSE(feed->hasMoreData());
    EXPECT_FALSE(feed->pageViewController()->pageBefore());
    EXPECT_FALSE(feed->pageViewController()->pageAfter());
}

// Started with the server down, the feed is not left black: it says why, offers a retry a finger reaches, tries
// again by itself at growing intervals and when the network returns, and fills once a list arrives.
TEST_F(RecommendViewControllerTest, AFirstListThatFailsSaysWhyAndFillsOnceTheServerIsBack) {
    test::ManualClock clock;
    open();
    server.fail(0);
    test::spin(10);
    EXPECT_FALSE(feed->loadingIndicator()->isAnimating());
    EmptyFeed shown = emptyFeed(window.get(), feed);
    EXPECT_EQ(shown.message, QStringLiteral("server down")) << "a black feed says nothing";
    ASSERT_NE(shown.retry, nullptr) << "no retry a finger reaches";
    test::saveScreenshot(window.get(), QStringLiteral("for-you-server-down"));

    // A finger on the retry asks at once; the server is still down.
    test::Finger(window.get()).tap(shown.retry->mapTo(window.get(), shown.retry->rect().center()));
    test::spin(5);
    ASSERT_EQ(server.calls.size(), 2) << "the retry does nothing";
    server.fail(1);
    test::spin(5);
    // By itself: 5 s after the first failure, then after a longer wait.
    clock.advance(5000);
    test::spin(5);
    ASSERT_EQ(server.calls.size(), 3) << "no retry by itself";
    server.fail(2);
    test::spin(5);
    clock.advance(5000);
    test::spin(5);
    EXPECT_EQ(server.calls.size(), 3) << "the second try waits longer";
    // The network comes back: at once.
    NotificationCenter::defaultCenter().post(NetworkInfoService::networkStatusDidChange, QVariant(),
                                             {{QStringLiteral("isConnected"), true}});
    test::spin(5);
    ASSERT_EQ(server.calls.size(), 4) << "a network that returns does not load the feed";
    server.answerData(3, listData(1, 10, 25));
    ASSERT_TRUE(test::waitFor([&] { return current() != nullptr; })) << "the feed did not fill";
    shown = emptyFeed(window.get(), feed);
    EXPECT_EQ(shown.retry, nullptr);
    EXPECT_NE(shown.message, QStringLiteral("server down"));
    // Filled: no more tries.
    clock.advance(120000);
    test::spin(5);
    EXPECT_EQ(server.calls.size(), 4);
}

TEST_F(RecommendViewControllerTest, AMemoryWarningKeepsOnlyTheShownPageAndItsNeighbours) {
    openWithList(10, 10);
    for (int i = 0; i < 5; ++i)
        swipe(true);
    EXPECT_EQ(feed->cachedViewControllers().keys(), (QList<int>{4, 5, 6}));
    feed->didReceiveMemoryWarning();
    EXPECT_EQ(feed->cachedViewControllers().keys(), (QList<int>{4, 5, 6}));
}

TEST_F(RecommendViewControllerTest, ThePlayButtonOpensTheShowAndTheFeedPausesMeanwhile) {
    openWithList();
    auto* page = current();
    page->playButtonTapped();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].value("id").toLongLong(), 1);
    test::spin(20);
    EXPECT_FALSE(page->playerView()->isPlaying());
    EXPECT_TRUE(playingPlayers().isEmpty());
    nav->popViewController(false);
    ASSERT_TRUE(test::waitFor([&] { return page->playerView()->isPlaying(); }));

    // A show whose id is not a number opens nothing.
    page->videoData.insert(QStringLiteral("id"), QStringLiteral("x1"));
    page->playButtonTapped();
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(RecommendViewControllerTest, AnotherTabPausesTheFeedAndComingBackPlaysIt) {
    auto* tabs = feedInTabs(true);
    window->show();
    test::spin(20);
    server.answerData(0, listData(1, 10, 10));
    ASSERT_TRUE(test::waitFor([&] { return current() && current()->playerView()->isPlaying(); }));
    auto* page = current();

    tabs->setSelectedIndex(1);
    test::spin(20);
    EXPECT_FALSE(page->isViewVisible());
    EXPECT_TRUE(playingPlayers().isEmpty());
    tabs->setSelectedIndex(0);
    ASSERT_TRUE(test::waitFor([&] { return page->isViewVisible() && page->playerView()->isPlaying(); }));
    EXPECT_EQ(playingPlayers().size(), 1);
}

// At a start the feed sits in a tab out of sight: its list is asked for at once, but its first page (a player view,
// the show's detail asked for and laid out) is built only once the home shows its content, which it would hold up;
// a viewer who opens the feed before that gets the page at once, built once.
TEST_F(RecommendViewControllerTest, AFeedOutOfSightBuildsItsFirstPageOnceTheStartsContentIsShown) {
    for (const bool openedEarly : {false, true}) {
        SCOPED_TRACE(openedEarly ? "opened before the content" : "opened after the content");
        showRequests.clear();
        auto* tabs = feedInTabs(false);
        FirstFrame::expect();
        window->show();
        FirstFrame::markPainted();
        test::spin(20);
        ASSERT_EQ(server.callsTo(kShowListPath).size(), 1) << "the list waited";
        server.answerData(int(server.calls.size()) - 1, listData(1, 10, 10));
        test::spin(20);
        EXPECT_TRUE(feed->pageViewController()->viewControllers().isEmpty())
            << "the hidden feed built its page before the home's content";
        EXPECT_TRUE(showRequests.isEmpty());

        if (openedEarly) {
            tabs->setSelectedIndex(1);
            ASSERT_TRUE(test::waitFor([&] { return current() && current()->playerView()->isPlaying(); }));
            FirstFrame::markContentShown();
        } else {
            FirstFrame::markContentShown();
            ASSERT_TRUE(test::waitFor([&] { return current() != nullptr; }));
            EXPECT_FALSE(current()->playerView()->isPlaying()) << "a page out of sight plays";
            tabs->setSelectedIndex(1);
            ASSERT_TRUE(test::waitFor([&] { return current()->playerView()->isPlaying(); }));
        }
        test::spin(20);
        EXPECT_EQ(showRequests, QList<qint64>{1}) << "the first page was built twice";
        EXPECT_EQ(playingPlayers().size(), 1);
        window.reset();
        test::spin(10);
        server.calls.clear();
    }
}

TEST_F(RecommendViewControllerTest, TwoFeedPages) {
    openWithList();
    test::spin(30);
    test::saveScreenshot(window.get(), QStringLiteral("feed-page-1"));
    swipe(true);
    test::spin(30);
    test::saveScreenshot(window.get(), QStringLiteral("feed-page-2"));
    EXPECT_GT(current()->videoInfoCard()->frame().top(), window->height() / 2.0) << "the card sits low on the page";
}

// Every page's card tells how many episodes its show has, the pages built later as well as the first ones.
TEST_F(RecommendViewControllerTest, EveryPagesCardShowsItsEpisodeCount) {
    open();
    QVariantList shows = test::showDictionaries(1, 10);
    for (QVariant& show : shows) {
        QVariantMap map = show.toMap();
        map.insert(QStringLiteral("number_of_episodes"), 20 + map.value(QStringLiteral("id")).toInt());
        show = map;
    }
    server.answerData(0, QVariantMap{{QStringLiteral("list"), shows}, {QStringLiteral("count"), 25}});
    ASSERT_TRUE(test::waitFor([&] { return !feed->pageViewController()->viewControllers().isEmpty(); }));
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        test::spin(10);
        RecommendVideoPageViewController* page = current();
        ASSERT_TRUE(page);
        Label* count = page->episodeCountLabel();
        EXPECT_FALSE(count->text().isEmpty());
        EXPECT_TRUE(count->isVisibleTo(page));
        // The page lays out on a later turn; on a loaded machine that can take longer than a few spins.
        EXPECT_TRUE(test::waitFor([&] { return count->width() >= std::ceil(count->sizeThatFits(-1).width()) - 1; }))
            << "the count is cut off: " << count->width() << " for " << count->sizeThatFits(-1).width();
        if (index == 2) {
            test::saveScreenshot(window.get(), QStringLiteral("feed-page-3"));
        }
        swipe(true);
    }
}

// --- one page on its own ---

class RecommendVideoPageTest : public RecommendViewControllerTest {
protected:
    RecommendVideoPageViewController* show(const QVariantMap& data, bool visible = true) {
        window = std::make_unique<PhoneWindow>();
        auto* page = new RecommendVideoPageViewController(pageDependencies());
        page->videoData = data;
        page->configure(data);
        if (visible) {
            window->setRootViewController(page);
            window->show();
        } else {
            keep.reset(page);
            page->loadViewIfNeeded();
        }
        test::spin(20);
        return page;
    }
    std::unique_ptr<RecommendVideoPageViewController> keep;
    void TearDown() override {
        keep.reset();
        RecommendViewControllerTest::TearDown();
    }
};

TEST_F(RecommendVideoPageTest, TheCardShowsWhatTheShowHas) {
    const QVariantList fiveGenres{QVariantMap{{"name", "Romance"}}, QVariantMap{{"name", ""}},
                                  QVariantMap{{"name", "Revenge"}}, QVariantMap{{"name", "Fantasy"}},
                                  QVariantMap{{"name", "CEO"}}};
    const struct {
        QVariantMap show;
        QString score; // empty: hidden
        QString episodes;
        QStringList genres;
        QString description;
    } cases[] = {
        {{{"id", 1},
          {"score", 85},
          {"number_of_episodes", 30},
          {"overview", ""},
          {"description", "From the desc."},
          {"genres", fiveGenres}},
         QStringLiteral("★ 8.5"),
         QStringLiteral("30 episodes"),
         {"Romance", "Revenge", "Fantasy"},
         QStringLiteral("From the desc.")},
        {{{"id", 2}, {"score", 72.0}, {"number_of_episodes", "30"}},
         QStringLiteral("★ 7.2"),
         QString(),
         {},
         QStringLiteral("No description yet")},
        {{{"id", 3}, {"genres", QVariantList{QVariantMap{}}}}, QString(), QString(), {}, QString("No description yet")},
    };
    for (const auto& c : cases) {
        auto* page = show(c.show);
        EXPECT_EQ(page->scoreLabel()->isVisibleTo(page), !c.score.isEmpty());
        if (!c.score.isEmpty()) {
            EXPECT_EQ(page->scoreLabel()->text(), c.score);
        }
        EXPECT_EQ(page->episodeCountLabel()->text(), c.episodes);
        QStringList genres;
        for (auto* chip : page->tagsStackView()->arrangedSubviews())
            genres << chip->findChild<Label*>()->text();
        EXPECT_EQ(genres, c.genres);
        EXPECT_EQ(page->fullDescription, c.description);
        EXPECT_FALSE(page->shouldShowMore());
        window.reset();
    }
}

TEST_F(RecommendVideoPageTest, ALongDescriptionEndsInMoreAndOpensInFull) {
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("Word%1 more of the story ").arg(i);
    QStringList presented;
    auto deps = pageDependencies();
    window = std::make_unique<PhoneWindow>();
    deps.presentDescription = [&](RecommendVideoPageViewController*, const QString& name, const QString& full) {
        presented << name << full;
    };
    auto* page = new RecommendVideoPageViewController(deps);
    page->videoData = {{"id", 5}, {"name", "The Show"}, {"overview", text}};
    page->configure(page->videoData);
    window->setRootViewController(page);
    window->show();
    ASSERT_TRUE(test::waitFor([&] { return page->shouldShowMore(); }));
    const QString shown = page->descriptionLabel()->text();
    EXPECT_TRUE(shown.endsWith(QStringLiteral(" more")));
    EXPECT_EQ(page->descriptionLabel()->trailingAccentLength(), 4) << "the link is coloured, not a word of the text";
    EXPECT_LE(page->descriptionLabel()->displayedLines().size(), 2);
    page->descriptionLabelTapped();
    EXPECT_EQ(presented, (QStringList{"The Show", text}));

    // The cut on its own: whole characters, and the first 90 when not even the link fits.
    const QFont font = page->descriptionLabel()->labelFont();
    const auto narrow = RecommendVideoPageViewController::cutDescription(text, QStringLiteral("more"), font, 2, 2);
    EXPECT_EQ(narrow.text, text.left(90) + QStringLiteral(" more"));
    const auto fits = RecommendVideoPageViewController::cutDescription(QStringLiteral("Short."), QStringLiteral("more"),
                                                                       font, 300, 2);
    EXPECT_FALSE(fits.cut);
    EXPECT_EQ(fits.text, QStringLiteral("Short."));
}

TEST_F(RecommendVideoPageTest, TheFirstEpisodeAndTheLowestStreamArePlayed) {
    auto deps = pageDependencies();
    QList<std::optional<qint64>> asked;
    QVariantList episodes;
    const struct {
        QVariantList episodes;
        qint64 expected;
    } cases[] = {
        {QVariantList{QVariantMap{{"id", 13}, {"episode_index", 3}}, QVariantMap{{"id", 11}, {"episode_index", 1}},
                      QVariantMap{{"id", 12}, {"episode_index", 2}}},
         11},
        {QVariantList{QVariantMap{{"id", 21}}, QVariantMap{{"id", 22}}, QVariantMap{{"id", 23}}}, 23},
    };
    for (const auto& c : cases) {
        deps.fetchShowDetail = [&](qint64, std::optional<int>) {
            return Publisher<QVariantMap>::just(ScriptedServer::envelope(QVariantMap{{"episodes", c.episodes}}));
        };
        deps.fetchEpisodeDetail = [&](qint64, std::optional<qint64> episodeId, std::optional<int>) {
            asked << episodeId;
            return Publisher<QVariantMap>::just(ScriptedServer::envelope(QVariantMap{
                {"videos",
                 QVariantList{QVariantMap{{"video_path", "http://127.0.0.1:9/720.m3u8"}, {"resolution", 4}},
                              QVariantMap{{"video_path", "http://127.0.0.1:9/360.m3u8"}, {"resolution", 2}},
                              QVariantMap{{"video_path", "http://127.0.0.1:9/540.m3u8"}, {"resolution", 3}}}}}));
        };
        window = std::make_unique<PhoneWindow>();
        auto* page = new RecommendVideoPageViewController(deps);
        page->videoData = {{"id", 9}};
        window->setRootViewController(page);
        window->show();
        ASSERT_TRUE(test::waitFor([&] { return page->playerView()->player() != nullptr; }));
        EXPECT_EQ(asked.last(), c.expected);
        EXPECT_EQ(page->playerView()->player()->url(), QUrl("http://127.0.0.1:9/360.m3u8"));
        window.reset();
    }
}

TEST_F(RecommendVideoPageTest, AStreamFoundBeforeThePageShowsWaitsForIt) {
    auto* page = show({{"id", 4}}, false);
    page->loadVideoIfNeeded();
    EXPECT_TRUE(page->hasLoadedVideo());
    EXPECT_EQ(page->pendingVideoURL(), streamURL(4));
    EXPECT_FALSE(page->playerView()->player());
    window->setRootViewController(keep.release());
    window->show();
    ASSERT_TRUE(test::waitFor([&] { return page->playerView()->isPlaying(); }));
    EXPECT_FALSE(page->pendingVideoURL());
    EXPECT_EQ(showRequests, QList<qint64>{4}) << "the appearance used the stream found before";
}

TEST_F(RecommendVideoPageTest, LeavingOrStoppingCancelsTheChainAndTheNextArrivalStartsAgain) {
    holdDetails = true;
    auto* page = show({{"id", 6}});
    ASSERT_EQ(details.calls.size(), 1);
    EXPECT_TRUE(page->isLoadingVideo());
    page->loadVideoIfNeeded();
    EXPECT_EQ(details.calls.size(), 1) << "a second ask joins the running chain";

    page->stopPlayback();
    EXPECT_TRUE(details.calls[0]->cancelled);
    EXPECT_FALSE(page->isLoadingVideo()) << "a stopped chain no longer counts as running";
    page->loadVideoIfNeeded();
    ASSERT_EQ(details.calls.size(), 2);

    // Off screen while the show detail runs, then back.
    window->hide();
    EXPECT_TRUE(details.calls[1]->cancelled);
    EXPECT_FALSE(page->isLoadingVideo());
    window->show();
    ASSERT_TRUE(test::waitFor([&] { return details.calls.size() == 3; }));
    holdDetails = false;
}

TEST_F(RecommendVideoPageTest, StopPlaybackLetsTheMediaGo) {
    auto* page = show({{"id", 7}});
    ASSERT_TRUE(page->playerView()->player());
    QPointer<MediaPlayer> player = page->playerView()->player();
    page->stopPlayback();
    EXPECT_FALSE(page->playerView()->player());
    EXPECT_FALSE(page->playerView()->isPlaying());
    ASSERT_TRUE(test::waitFor([&] { return player.isNull(); }));
    // The next ask loads it again.
    page->loadVideoIfNeeded();
    EXPECT_TRUE(page->playerView()->player());
    EXPECT_EQ(showRequests.count(7), 2);
}

} // namespace
