// The fullscreen player end to end on the devserver, over a playing show page and the real player: enter, rotate,
// seek by pan, hold for double speed, change the resolution, open every sheet, picture in picture, let an episode
// end, and leave.
#include "Controllers/FullscreenPlayerViewController.h"
#include "Controllers/VideoDetailViewController.h"

#include "Views/PlayerFunctions.h"
#include "Views/VideoPlayerView.h"
#include "platform/core/Localization.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/VideoFrameHub.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/VideoSurfaceView.h"
#include "support/GLibWarnings.h"
#include "support/LongEpisodeMedia.h"

#include <gtest/gtest.h>

using namespace corvale;
using test::waitFor;

namespace {

constexpr int kFullscreenWait = 30000;
using DevServerGesture = FullscreenPlayerViewController::GesturePhase;

class FullscreenPlayerDevServerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.isRunning()) << server.output().toStdString();
        Animator::setEnabled(false);
        Localization::apply(QStringLiteral("en"));
        window.show();
        nav = new NavigationController(new ViewController);
        window.setRootViewController(nav);
    }
    void TearDown() override { Animator::setEnabled(true); }

    static bool showsFrames(MediaPlayer* player) {
        return player && player->videoOutput() && player->videoOutput()->frameCount() > 0 &&
               player->timeControlStatus() == MediaPlayer::TimeControlStatus::playing;
    }
    static bool isEpisode(MediaPlayer* player, qint64 episodeId) {
        return player && player->url().toString().contains(QStringLiteral("/%1/").arg(episodeId));
    }
    // Opens and closes a sheet the screen presents, checking that it came up.
    static void openAndClose(FullscreenPlayerViewController* fullscreen, const std::function<void()>& open,
                             const char* name) {
        open();
        EXPECT_NE(fullscreen->presentedViewController(), nullptr) << name;
        if (auto* sheet = fullscreen->presentedViewController()) {
            sheet->dismiss(false);
        }
        test::spin(20);
        EXPECT_EQ(fullscreen->presentedViewController(), nullptr) << name;
    }

    test::DevServer server;
    PhoneWindow window;
    NavigationController* nav = nullptr;
};

TEST_F(FullscreenPlayerDevServerTest, FromAPlayingShowPageAndBack) {
    // Show 101: ten episodes 10101 to 10110, 360p to 1080p, horizontal pictures.
    auto* page = new VideoDetailViewController;
    page->videoData = {{QStringLiteral("id"), 101}};
    nav->pushViewController(page, false);
    VideoPlayerView* view = page->playerView();
    ASSERT_TRUE(
        waitFor([&] { return isEpisode(view->player(), 10101) && showsFrames(view->player()); }, kFullscreenWait));
    MediaPlayer* embedded = view->player();

    // Two quick taps present one fullscreen player, on the same player: no second decode.
    page->fullscreenEntryButton()->sendActions();
    page->fullscreenEntryButton()->sendActions();
    ASSERT_TRUE(waitFor([&] { return view->isFullscreen(); }, kFullscreenWait));
    EXPECT_EQ(window.findChildren<FullscreenPlayerViewController*>().size(), 1);
    FullscreenPlayerViewController* fullscreen = view->currentFullscreenViewController();
    ASSERT_NE(fullscreen, nullptr);
    EXPECT_EQ(fullscreen->player(), embedded);
    EXPECT_FALSE(view->playerLayer()->isVisible()) << "one surface paints";
    const quint64 paints = fullscreen->playerLayer()->paintCount();
    ASSERT_TRUE(waitFor([&] { return fullscreen->playerLayer()->paintCount() > paints; }, kFullscreenWait));
    ASSERT_TRUE(waitFor([&] { return window.orientation() == PhoneWindow::Orientation::landscape; }, kFullscreenWait))
        << "a wide picture turns the window";
    fullscreen->showControls(false);
    test::saveScreenshot(fullscreen, QStringLiteral("fullscreen-devserver-landscape"));

    // Rotate by hand and back.
    fullscreen->toggleRotation();
    EXPECT_EQ(window.orientation(), PhoneWindow::Orientation::portrait);
    test::saveScreenshot(fullscreen, QStringLiteral("fullscreen-devserver-portrait"));
    fullscreen->toggleRotation();
    EXPECT_EQ(window.orientation(), PhoneWindow::Orientation::landscape);

    // A pan to the left seeks back to the start.
    ASSERT_TRUE(waitFor([&] { return fullscreen->player()->currentTime() > 0.5; }, kFullscreenWait));
    fullscreen->handlePanGesture(DevServerGesture::began, QPointF(400, 200), {}, QPointF(-800, 0));
    fullscreen->handlePanGesture(DevServerGesture::changed, QPointF(300, 200), QPointF(-100, 0), {});
    EXPECT_EQ(fullscreen->targetSeekTime(), 0.0);
    fullscreen->handlePanGesture(DevServerGesture::ended, QPointF(300, 200), QPointF(-100, 0), {});
    EXPECT_TRUE(waitFor([&] { return fullscreen->player()->currentTime() < 0.5; }, kFullscreenWait));

    // Hold for double speed, release without a swipe: back to normal.
    fullscreen->handleLongPressGesture(DevServerGesture::began, QPointF(400, 200));
    EXPECT_EQ(fullscreen->player()->rate(), 2.0F);
    fullscreen->handleLongPressGesture(DevServerGesture::ended, QPointF(400, 205));
    EXPECT_EQ(fullscreen->player()->rate(), 1.0F);

    // Every sheet opens and closes.
    openAndClose(
        fullscreen, [&] { fullscreen->showSpeedSheet(); }, "speed");
    openAndClose(
        fullscreen, [&] { fullscreen->showResolutionSheet(); }, "resolution");
    openAndClose(
        fullscreen, [&] { fullscreen->showVideoGravitySheet(); }, "gravity");
    openAndClose(
        fullscreen, [&] { fullscreen->showEpisodeSheet(); }, "episodes");
    openAndClose(
        fullscreen, [&] { fullscreen->showMenuSheet(); }, "menu");

    // Another resolution comes back as a new player of the same episode, shown full screen.
    const int resolution = fullscreen->currentResolution() == 4 ? 5 : 4;
    const QString label = resolution == 4 ? QStringLiteral("/720p/") : QStringLiteral("/1080p/");
    fullscreen->applyResolution(resolution);
    ASSERT_TRUE(waitFor(
        [&] {
            MediaPlayer* p = fullscreen->player();
            return p && p->url().toString().contains(label) && isEpisode(p, 10101) && showsFrames(p);
        },
        kFullscreenWait));
    EXPECT_EQ(fullscreen->playerLayer()->player(), view->player());

    // Picture in picture and back.
    ASSERT_TRUE(waitFor([&] { return fullscreen->pipController() != nullptr; }, kFullscreenWait));
    fullscreen->togglePictureInPicture();
    EXPECT_TRUE(fullscreen->pipController()->isPictureInPictureActive());
    fullscreen->togglePictureInPicture();
    EXPECT_FALSE(fullscreen->pipController()->isPictureInPictureActive());

    // The end of the episode starts the next one, full screen.
    MediaPlayer* ending = fullscreen->player();
    ASSERT_TRUE(waitFor([&] { return std::isfinite(ending->duration()) && ending->duration() > 3; }, kFullscreenWait));
    ending->seek(ending->duration() - 1.5);
    ASSERT_TRUE(waitFor([&] { return isEpisode(fullscreen->player(), 10102) && showsFrames(fullscreen->player()); },
                        kFullscreenWait))
        << "the next episode did not start full screen";
    EXPECT_EQ(fullscreen->currentEpisodeIndex(), 1);
    EXPECT_EQ(page->selectedEpisodeIndex(), 1);
    // Watched to its end from its start, with no seek on the way, as a viewer watches: the next one starts too,
    // without a critical from the pipeline that ended (the harness fails the test on one).
    ASSERT_TRUE(waitFor([&] { return isEpisode(fullscreen->player(), 10103) && showsFrames(fullscreen->player()); },
                        kFullscreenWait + 10000))
        << "the episode watched to its end did not lead to the next";
    EXPECT_EQ(page->selectedEpisodeIndex(), 2);

    // Leaving finds the embedded player showing and playing the same episode.
    MediaPlayer* playing = fullscreen->player();
    fullscreen->dismissFullscreen();
    ASSERT_TRUE(
        waitFor([&] { return !view->isFullscreen() && !view->currentFullscreenViewController(); }, kFullscreenWait));
    EXPECT_EQ(window.orientation(), PhoneWindow::Orientation::portrait);
    EXPECT_EQ(view->player(), playing);
    EXPECT_TRUE(view->playerLayer()->isVisible());
    EXPECT_TRUE(waitFor([&] { return showsFrames(view->player()); }, kFullscreenWait));
}

// A binge in fullscreen on episodes as long as the catalogue's (40 s in 20 segments): every change of episode (a
// pick in the sheet, the end of one, the next-episode button) starts the next with the controls shown and hiding
// again by themselves; the end of the last one leaves the controls up with the play button; back on the show page
// the bar tells where the picture is and the strip shows the last episode. The pipeline says nothing on the way.
class FullscreenLongEpisodesTest : public testing::Test {
protected:
    void SetUp() override {
        CORVALE_REQUIRE_TOOL(!test::LongEpisodeMedia::folder().isEmpty(), "ffmpeg");
        server = std::make_unique<test::DevServer>(test::LongEpisodeMedia::devServerArguments());
        ASSERT_TRUE(server->isRunning()) << server->output().toStdString();
        Animator::setEnabled(false);
        Localization::apply(QStringLiteral("en"));
        window.show();
        nav = new NavigationController(new ViewController);
        window.setRootViewController(nav);
    }
    void TearDown() override { Animator::setEnabled(true); }

    static bool plays(MediaPlayer* player, qint64 episodeId) {
        return player && player->url().toString().contains(QStringLiteral("/%1/").arg(episodeId)) &&
               player->videoOutput() && player->videoOutput()->frameCount() > 0 &&
               player->timeControlStatus() == MediaPlayer::TimeControlStatus::playing;
    }
    // After an episode change: the controls come up, then hide by themselves while the next episode plays. They
    // are looked for from the change on: on a busy machine (or a slow network) the episode can take longer to start
    // than the controls stay up.
    static void expectControlsShownThenHidden(FullscreenPlayerViewController* fullscreen, qint64 episodeId,
                                              const char* change) {
        SCOPED_TRACE(change);
        bool shown = false;
        ASSERT_TRUE(waitFor(
            [&] {
                shown = shown || fullscreen->isControlsVisible();
                return plays(fullscreen->player(), episodeId);
            },
            kFullscreenWait));
        EXPECT_TRUE(shown) << "the controls did not come up";
        EXPECT_TRUE(waitFor([&] { return !fullscreen->isControlsVisible(); }, 8000))
            << "the controls stayed over the episode";
        EXPECT_TRUE(fullscreen->playPauseButton()->isSelected());
    }
    static void playToTheEnd(MediaPlayer* player) {
        ASSERT_TRUE(waitFor([&] { return std::isfinite(player->duration()) && player->duration() > 30; }, 20000));
        player->seek(player->duration() - 1.5);
    }

    std::unique_ptr<test::DevServer> server;
    PhoneWindow window;
    NavigationController* nav = nullptr;
};

TEST_F(FullscreenLongEpisodesTest, EveryEpisodeChangeLeavesControlsThatBehaveAndTheLastEndShowsThem) {
    test::GLibWarnings warnings;
    // Show 101: ten episodes 10101 to 10110.
    auto* page = new VideoDetailViewController;
    page->videoData = {{QStringLiteral("id"), 101}};
    nav->pushViewController(page, false);
    VideoPlayerView* view = page->playerView();
    ASSERT_TRUE(waitFor([&] { return plays(view->player(), 10101); }, kFullscreenWait));
    page->fullscreenEntryButton()->sendActions();
    ASSERT_TRUE(waitFor([&] { return view->isFullscreen(); }, kFullscreenWait));
    FullscreenPlayerViewController* fullscreen = view->currentFullscreenViewController();
    ASSERT_NE(fullscreen, nullptr);

    // Hidden first, so that controls seen after the pick are the ones the pick brought up.
    fullscreen->hideControls();
    fullscreen->handleEpisodeSheetSelection(3);
    expectControlsShownThenHidden(fullscreen, 10104, "a pick in the episode sheet");

    playToTheEnd(fullscreen->player());
    expectControlsShownThenHidden(fullscreen, 10105, "the end of an episode");

    // The button is on the controls: they are up when a viewer taps it.
    fullscreen->showControls(true);
    fullscreen->playNextEpisode();
    expectControlsShownThenHidden(fullscreen, 10106, "the next-episode button");

    fullscreen->handleEpisodeSheetSelection(9);
    ASSERT_TRUE(waitFor([&] { return plays(fullscreen->player(), 10110); }, kFullscreenWait));
    MediaPlayer* last = fullscreen->player();
    playToTheEnd(last);
    ASSERT_TRUE(waitFor([&] { return last->rate() == 0 && last->currentTime() > 35; }, kFullscreenWait));
    test::spin(500);
    EXPECT_TRUE(fullscreen->isControlsVisible()) << "the end of the last episode is a bare frozen frame";
    EXPECT_FALSE(fullscreen->playPauseButton()->isSelected());
    EXPECT_FALSE(fullscreen->isHideControlsTimerPending());
    test::spin(3500);
    EXPECT_TRUE(fullscreen->isControlsVisible()) << "the controls hid over the stopped picture";
    test::saveScreenshot(fullscreen, QStringLiteral("fullscreen-long-last-episode-ended"));

    fullscreen->dismissFullscreen();
    ASSERT_TRUE(
        waitFor([&] { return !view->isFullscreen() && !view->currentFullscreenViewController(); }, kFullscreenWait));
    test::spin(300);
    EXPECT_EQ(page->selectedEpisodeIndex(), 9);
    EXPECT_EQ(view->timeLabel()->text(), formatPlaybackTime(view->player()->currentTime()) + QStringLiteral(" / ") +
                                             formatPlaybackTime(view->player()->duration()));
    // The strip scrolls to the episode in its own animation, which a busy machine draws out.
    CollectionViewCell* chip = nullptr;
    EXPECT_TRUE(waitFor([&] { return (chip = page->episodesCollectionView()->cellForItem(IndexPath{0, 9})); }));
    ASSERT_NE(chip, nullptr) << "the strip does not show the last episode";
    const QRect inStrip(chip->mapTo(page->episodesCollectionView(), QPoint(0, 0)), chip->size());
    EXPECT_TRUE(page->episodesCollectionView()->rect().contains(inStrip)) << "the chip is cut off by the strip";
    test::saveScreenshot(page, QStringLiteral("show-page-after-fullscreen-last-episode"));
    EXPECT_EQ(warnings.lines(), std::vector<std::string>{});
}

} // namespace
