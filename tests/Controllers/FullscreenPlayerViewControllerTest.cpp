// The fullscreen player on a scripted player: hand-over and hand-back, orientation, controls, episode advance,
// gestures, sheets, subtitles, picture in picture and the stall indicator.
#include "Controllers/FullscreenPlayerViewController.h"

#include "Controllers/EpisodeSelectionViewController.h"
#include "Controllers/SubtitleStylePanelViewController.h"
#include "Controllers/SubtitleStyleViewController.h"
#include "PanelTestSupport.h"
#include "Services/SubtitleManager.h"
#include "Views/Base/MenuGridSheetViewController.h"
#include "Views/Base/OptionListSheetViewController.h"
#include "Views/DownloadSpeedIndicatorView.h"
#include "Views/FullscreenPlayerDelegate.h"
#include "Views/ProgressIndicatorView.h"
#include "Views/SubtitleView.h"
#include "Views/VolumeIndicatorView.h"
#include "platform/core/Localization.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/media/AudioSession.h"
#include "platform/media/VideoFrameHub.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenBrightness.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/VideoSurfaceView.h"
#include "support/FakeMediaPlayer.h"
#include "support/ManualClock.h"
#include "support/TestSupport.h"

#include <QKeyEvent>
#include <QPainter>
#include <QThread>

#include <map>

#include <gtest/gtest.h>

namespace corvale {
namespace {

using test::FakeMediaPlayer;
using Gesture = FullscreenPlayerViewController::GesturePhase;

// Stands in for the presenter that owns the fullscreen player. It counts dismissals and keeps
// speeds in order, so a report sent twice fails a test just as a missing one does.
class RecordingDelegate final : public FullscreenPlayerDelegate {
public:
    int willDismissCalls = 0;
    QList<float> speeds;
    void fullscreenPlayerWillDismiss() override { ++willDismissCalls; }
    void fullscreenPlayerDidChangePlaybackSpeed(float speed) override { speeds << speed; }
};

// Draws an ellipse over the middle half of a plain ground, so that a picture differs from an empty
// surface at any size. At 1920x1080 the margins are 480 and 270, which leaves an ellipse of
// 960x540.
QImage pictureOf(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    QPainter painter(&image);
    painter.setBrush(QColor(230, 190, 80));
    painter.drawEllipse(
        QRect(QPoint(0, 0), size).adjusted(size.width() / 4, size.height() / 4, -size.width() / 4, -size.height() / 4));
    return image;
}

// Ids start at 100 and names at EP1, while the player works with indices from 0: `episodeList(3)`
// puts id 100 and "EP1" at index 0 and id 102 and "EP3" at index 2.
QList<QVariantMap> episodeList(int count) {
    QList<QVariantMap> list;
    for (int i = 0; i < count; ++i) {
        list << QVariantMap{{QStringLiteral("id"), 100 + i},
                            {QStringLiteral("name"), QStringLiteral("EP%1").arg(i + 1)}};
    }
    return list;
}

// Runs a real fullscreen screen in a real window over a scripted player. Time comes from two
// sources: `clock.advance` moves the timers to an exact millisecond, while `test::spin` lets the
// event loop deliver what is queued. A test that checks a delay needs the first, one that checks
// the effect of a signal or a layout needs the second.
class FullscreenPlayerTest : public testing::Test {
protected:
    // Defaults, audio session and brightness are shared by the whole process, so they are put back
    // to known values before the test rather than trusted to be as the last one left them. The
    // page must exist before the player, which is built on it.
    void SetUp() override {
        Animator::setEnabled(false);
        test::configureTranslation(false);
        // The long-press and speed tests store a preferred speed. Left in place, it could reach a
        // later test that expects playback at 1.0.
        UserDefaults::standard().remove(QStringLiteral("user_preferred_playback_speed"));
        UserDefaults::standard().remove(QStringLiteral("backgroundPlaybackEnabled"));
        AudioSession::shared().reset();
        ScreenBrightness::shared().setBrightness(1);
        window.setOrientation(PhoneWindow::Orientation::portrait);
        page = new ViewController;
        window.setRootViewController(page);
        window.show();
        player = new FakeMediaPlayer(QUrl(QStringLiteral("https://cdn.example.com/ep1.m3u8")), page);
        // Two minutes is the length behind the figures in the tests: half of the slider is 60
        // seconds, the label ends in "02:00", and a seek past the end stops at 120.
        player->setDuration(120);
        player->makeReady();
    }
    void TearDown() override {
        // Members are destroyed in reverse order of declaration, so `delegate` goes before
        // `window` does. A screen still presented at the end of a test would keep a pointer to a
        // dead delegate, hence the reset here. The guarded pointer is null when the screen is
        // already gone.
        if (fullscreen) {
            fullscreen->delegate = nullptr;
        }
        AudioSession::shared().reset();
        Animator::setEnabled(true);
    }

    // Presents a fullscreen player over the page, as the embedded player does.
    FullscreenPlayerViewController* present(QList<QVariantMap> episodes = episodeList(3), int index = 0,
                                            std::optional<int> contentType = std::nullopt, float speed = 1.0F,
                                            std::optional<QString> title = QStringLiteral("Moonlit Vows - EP 1")) {
        // The tracks come from the fixture's member and not from a parameter, so a test that needs
        // subtitles fills `tracks` before it calls this. Presenting again overwrites `fullscreen`;
        // tests that present in a loop dismiss the screen before the next round.
        fullscreen = new FullscreenPlayerViewController(player, &subtitles, std::move(episodes), index, tracks, title,
                                                        QStringLiteral("Moonlit Vows"), speed, contentType);
        // The delegate and the callbacks are attached before the presentation, so that a report
        // made while the screen is coming up is recorded too.
        fullscreen->delegate = &delegate;
        // What is recorded is the index in the list of episodes, not the episode's id.
        fullscreen->onEpisodeSelected = [this](int i) { selectedEpisodes << i; };
        fullscreen->onResolutionChanged = [this](int code) { resolutions << code; };
        fullscreen->onFullscreenDismissed = [this] { ++dismissedCallbacks; };
        page->present(fullscreen, false);
        // One turn of the event loop lets work queued by the presentation run before the test
        // looks at the screen.
        test::spin(1);
        return fullscreen;
    }
    // A wide picture in a landscape window without safe-area insets, one subtitle track, the player presented.
    void presentLandscapeWithOneTrack() {
        // The file need not exist: the tests need a track to choose from, and those that show a
        // cue send its text through the subtitle manager themselves.
        tracks = {test::track(QStringLiteral("en"), QStringLiteral("/missing/en.srt"))};
        window.setOrientation(PhoneWindow::Orientation::landscape);
        // The size is set after the orientation, so that 844x390 holds whatever size the turn gave
        // the window. The room for the subtitle preview is worked out from this height of 390.
        window.resize(844, 390);
        // The override is static and outlasts the test that sets it, so a test using this helper
        // ends by switching it off again.
        Screen::setSafeAreaInsetsOverride(QMarginsF());
        // The wide frame comes before the presentation: the screen then finds the picture's shape
        // when it first chooses an orientation.
        showFrame(QSize(1920, 1080));
        present();
    }

    // The window's picture around `control` (grown by `margin`) with the control and without it: what a viewer
    // tells apart from the picture behind it.
    std::pair<QImage, QImage> pictureWithAndWithout(QWidget* control, const QMargins& margin) {
        // The control may sit several containers deep, so its corner is mapped to the window
        // before the area is cut out. The margin takes in what is drawn just outside the control's
        // own rectangle.
        const QRect area = QRect(control->mapTo(&window, QPoint(0, 0)), control->size()) + margin;
        // Both pictures are brought to the same pixel format, and the event loop is not run
        // between the two grabs, so the control's presence is what sets them apart.
        const QImage with = window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        control->hide();
        const QImage without = window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        // The control is shown again whatever it was before. A caller must therefore pass a
        // visible control, or it ends up with one on screen that the player had hidden.
        control->show();
        return {with, without};
    }

    // Hands the player a frame as a decoder would, then runs the event loop once so that whoever
    // watches the picture's size can react before the next line of the test.
    void showFrame(const QSize& size) {
        player->videoOutput()->presentImage(pictureOf(size));
        test::spin(1);
    }

    test::ManualClock clock;
    PhoneWindow window;
    ViewController* page = nullptr;
    FakeMediaPlayer* player = nullptr;
    SubtitleManager subtitles;
    QList<QVariantMap> tracks;
    RecordingDelegate delegate;
    // A guarded pointer, because the screen deletes itself some time after a dismissal: it turns
    // null then, and `TearDown` relies on that.
    QPointer<FullscreenPlayerViewController> fullscreen;
    QList<int> selectedEpisodes;
    QList<int> resolutions;
    int dismissedCallbacks = 0;
};

// MARK: hand-over and hand-back

TEST_F(FullscreenPlayerTest, ShowsTheSamePlayerWithoutASecondDecode) {
    player->setRate(1);
    showFrame(QSize(1920, 1080));
    // The count is taken after the first frame was shown, so the limit below covers the
    // presentation and the second frame together. A screen that converted frames for itself would
    // exceed the one conversion allowed.
    const quint64 conversionsBefore = player->videoOutput()->conversionCount();
    present();
    EXPECT_EQ(fullscreen->playerLayer()->player(), player);
    EXPECT_EQ(FakeMediaPlayer::made().size(), 1) << "no second player is built";
    showFrame(QSize(1920, 1080));
    // Paints at once instead of waiting for the event loop, so that the conversion a paint needs
    // has happened before it is counted.
    fullscreen->playerLayer()->repaint();
    EXPECT_LE(player->videoOutput()->conversionCount(), conversionsBefore + 1) << "one conversion per frame";
    EXPECT_EQ(fullscreen->playerLayer()->frame(), fullscreen->bounds());
}

TEST_F(FullscreenPlayerTest, DismissalHandsBackOnceAndResumesAtTheChosenSpeed) {
    // Each post stores how many dismissal callbacks had run by then. A 1 means that the callback
    // came first; a 0 would mean that listeners heard of the dismissal before the presenter had
    // its player back.
    QList<int> posts;
    auto token =
        NotificationCenter::defaultCenter().addObserver(QStringLiteral("FullscreenPlayerDismissed"), nullptr,
                                                        [&](const Notification&) { posts << dismissedCallbacks; });
    present({}, 0, std::nullopt, 1.5F);
    player->setRate(1.5F);
    // The second call comes before the event loop has run, while the first dismissal may still be
    // under way. It must not hand the player back a second time.
    fullscreen->dismissFullscreen();
    fullscreen->dismissFullscreen();
    test::spin(1);
    EXPECT_EQ(delegate.willDismissCalls, 1);
    EXPECT_EQ(dismissedCallbacks, 1);
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(posts.first(), 1) << "the notification follows the callback";
    EXPECT_EQ(player->rate(), 1.5F) << "resumed at the speed in force, not at 1.0";
    EXPECT_EQ(page->presentedViewController(), nullptr);
}

// The counterpart of the test before it: resuming depends on the player having been playing, so a
// hand-back of a paused player leaves its rate at 0.
TEST_F(FullscreenPlayerTest, DismissalWhilePausedDoesNotStartPlayback) {
    present();
    fullscreen->dismissFullscreen();
    test::spin(1);
    EXPECT_EQ(player->rate(), 0.0F);
}

TEST_F(FullscreenPlayerTest, ReplacePlayerMovesEveryObservationAndStartsOnlyTheLastSwap) {
    present();
    auto* second = new FakeMediaPlayer(QUrl(QStringLiteral("https://cdn.example.com/ep2.m3u8")), page);
    second->makeReady();
    auto* third = new FakeMediaPlayer(QUrl(QStringLiteral("https://cdn.example.com/ep3.m3u8")), page);
    third->makeReady();
    // Both swaps ask for playback, and the start is put off by 0.1 seconds on the clock. The
    // second swap arrives with no time passed, so the start meant for `second` is still pending
    // and has to be dropped.
    fullscreen->replacePlayer(second, true);
    fullscreen->replacePlayer(third, true);
    // Exactly the length of the delay: one step is enough to bring the start of `third`, and would
    // also bring a forgotten start of `second`.
    clock.advance(100);
    EXPECT_EQ(second->rate(), 0.0F) << "a second swap within 0.1 s cancels the first start";
    EXPECT_EQ(third->rate(), 1.0F);
    EXPECT_TRUE(fullscreen->playPauseButton()->isSelected());
    EXPECT_TRUE(fullscreen->isControlsVisible());
    EXPECT_EQ(fullscreen->playerLayer()->player(), third);

    // The old players no longer reach the screen.
    player->setTimeControl(MediaPlayer::TimeControlStatus::waitingToPlayAtSpecifiedRate);
    // A waiting player starts the speed monitor if the screen still listens to it. Both former
    // players are put in that state, which shows that each swap, and not just the last one, cut
    // the old connections.
    second->setTimeControl(MediaPlayer::TimeControlStatus::waitingToPlayAtSpecifiedRate);
    test::spin(1);
    EXPECT_FALSE(fullscreen->isSpeedMonitorRunning());
    third->setTimeControl(MediaPlayer::TimeControlStatus::waitingToPlayAtSpecifiedRate);
    test::spin(1);
    EXPECT_TRUE(fullscreen->isSpeedMonitorRunning());
    // The player swapped back in is itself still in the waiting state set above. The monitor stops
    // all the same, since a swap ends the one that ran for the player before.
    fullscreen->replacePlayer(player, false);
    EXPECT_FALSE(fullscreen->isSpeedMonitorRunning()) << "a swap stops the monitor";
}

TEST_F(FullscreenPlayerTest, PauseRightAfterASwapKeepsThePlayerPaused) {
    present();
    // The swap leaves a start pending, and the pause follows before it is due. Advancing by 200 ms
    // goes well past the 0.1-second delay, so a start that survived the pause would show as a rate
    // of 1.
    auto* next = new FakeMediaPlayer(QUrl(QStringLiteral("https://cdn.example.com/ep2.m3u8")), page);
    fullscreen->replacePlayer(next, true);
    fullscreen->pauseVideo();
    clock.advance(200);
    EXPECT_EQ(next->rate(), 0.0F);
    EXPECT_TRUE(fullscreen->isControlsVisible());
}

TEST_F(FullscreenPlayerTest, RepeatedPresentationsLeaveNoObserverBehind) {
    for (int i = 0; i < 3; ++i) {
        present();
        // A second guarded pointer to this round's screen, because `fullscreen` is overwritten by
        // the next presentation.
        QPointer<FullscreenPlayerViewController> gone(fullscreen);
        fullscreen->dismissFullscreen();
        ASSERT_TRUE(test::waitFor([&] {
            // Qt holds back a `deleteLater` until control returns to a suitable event loop.
            // Sending the deferred deletions by hand makes the screen go now, so the wait does not
            // depend on how deeply the loop is nested.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return gone.isNull();
        }));
    }
    // A notification after the screens are gone reaches nothing (a leftover observer would crash here).
    NotificationCenter::defaultCenter().post(QStringLiteral("UIApplicationWillEnterForegroundNotification"));
    NotificationCenter::defaultCenter().post(QStringLiteral("SubtitleStyleDidChange"));
    player->setTimeControl(MediaPlayer::TimeControlStatus::playing);
    // With the player playing and at its end, a screen that still listened would pick the next
    // episode. The empty list shows that none of the three does.
    player->reachEnd();
    test::spin(1);
    EXPECT_TRUE(selectedEpisodes.isEmpty());
}

// MARK: orientation

TEST_F(FullscreenPlayerTest, WideVideosTurnTheWindowAndTallOnesStayPortrait) {
    // An empty `frame` means that no picture has arrived yet, which leaves the content type as the
    // one hint of the shape.
    struct Case {
        QSize frame;
        std::optional<int> contentType;
        bool portraitWindow;
        int mask;
    };
    // When a picture is there its shape decides: 1000x1000 counts as wide, 1080x1920 as tall.
    // Without a picture the content type decides: 5 gives portrait, 1 gives landscape. A wide case
    // is held to landscape, while a tall one may still be turned by hand.
    const Case cases[] = {
        {QSize(1920, 1080), std::nullopt, false, FullscreenPlayerViewController::landscapeMask},
        {QSize(1000, 1000), std::nullopt, false, FullscreenPlayerViewController::landscapeMask},
        {QSize(1080, 1920), std::nullopt, true, FullscreenPlayerViewController::allButUpsideDownMask},
        {QSize(), 5, true, FullscreenPlayerViewController::allButUpsideDownMask},
        {QSize(), 1, false, FullscreenPlayerViewController::landscapeMask},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width() << "x" << c.frame.height());
        // The window is put in portrait before the presentation, so that a landscape result is a
        // turn made by this case and not one left from the case before.
        window.setOrientation(PhoneWindow::Orientation::portrait);
        // A new player for each case, because the old one keeps the last picture it was given, and
        // the two cases without a frame must start with none. The screen that used it was
        // dismissed at the end of the previous round.
        delete player;
        player = new FakeMediaPlayer(QUrl(QStringLiteral("https://cdn.example.com/x.m3u8")), page);
        player->makeReady();
        // A default `QSize` is -1x-1 and so not valid, which skips the frame for the last two
        // cases.
        if (c.frame.isValid()) {
            showFrame(c.frame);
        }
        present({}, 0, c.contentType);
        test::spin(1);
        EXPECT_EQ(fullscreen->supportedInterfaceOrientations(), c.mask);
        // Compares the window's measurements and not its orientation value, so a turn that changed
        // the state but not the size would fail.
        EXPECT_EQ(window.height() >= window.width(), c.portraitWindow);
        EXPECT_EQ(fullscreen->isCurrentlyPortrait(), c.portraitWindow);
        fullscreen->dismissFullscreen();
        test::spin(1);
        EXPECT_EQ(window.orientation(), PhoneWindow::Orientation::portrait) << "the show page is portrait again";
    }
}

TEST_F(FullscreenPlayerTest, ATallVideoFoundLaterTurnsALandscapeWindowBack) {
    // Content type 1 and no picture yet: the screen starts out in landscape on the hint alone. The
    // tall frame that follows contradicts it, and the real shape wins.
    present({}, 0, 1);
    ASSERT_EQ(window.orientation(), PhoneWindow::Orientation::landscape);
    showFrame(QSize(720, 1280));
    ASSERT_TRUE(test::waitFor([&] { return window.orientation() == PhoneWindow::Orientation::portrait; }));
    EXPECT_TRUE(fullscreen->isCurrentlyPortrait());
    // The spacing is the one of the portrait arrangement, so it shows that the layout followed the
    // turn and not just the window.
    EXPECT_EQ(fullscreen->seekButtonSpacing(), 40);
}

TEST_F(FullscreenPlayerTest, TheRotationButtonTurnsBothWaysAndThenAcceptsEveryShape) {
    showFrame(QSize(1920, 1080));
    present();
    ASSERT_EQ(window.orientation(), PhoneWindow::Orientation::landscape);
    fullscreen->rotationButton()->sendActions();
    test::spin(1);
    EXPECT_EQ(window.orientation(), PhoneWindow::Orientation::portrait);
    EXPECT_TRUE(fullscreen->isCurrentlyPortrait());
    // A wide picture starts with landscape alone allowed. Turning by hand widens the mask; with
    // the old one the portrait window would contradict what the screen says it supports.
    EXPECT_EQ(fullscreen->supportedInterfaceOrientations(), FullscreenPlayerViewController::allButUpsideDownMask);
    fullscreen->rotationButton()->sendActions();
    test::spin(1);
    EXPECT_EQ(window.orientation(), PhoneWindow::Orientation::landscape);
    EXPECT_FALSE(fullscreen->isCurrentlyPortrait());
}

// Turned to portrait by the rotate button, the screen shows the episode bar of the portrait arrangement at once,
// with the controls as they are.
TEST_F(FullscreenPlayerTest, RotatedToPortraitTheEpisodeBarShowsWithTheControls) {
    showFrame(QSize(1920, 1080));
    present();
    ASSERT_EQ(window.orientation(), PhoneWindow::Orientation::landscape);
    fullscreen->showControls(false);
    fullscreen->rotationButton()->sendActions();
    test::spin(1);
    ASSERT_TRUE(fullscreen->isCurrentlyPortrait());
    // Visibility and alpha are separate: a bar that the layout shows can still be transparent from
    // when the controls were faded out. Both are checked for that reason.
    EXPECT_TRUE(fullscreen->bottomEpisodeBar()->isVisible());
    EXPECT_EQ(fullscreen->bottomEpisodeBar()->alpha(), 1.0) << "the bar is there but transparent";
    test::saveScreenshot(&window, QStringLiteral("fullscreen-portrait-after-rotation"));

    fullscreen->hideControls();
    // Two turns lead through landscape back to portrait, so the bar is laid out anew while the
    // controls are hidden. The layout must not make it opaque by itself; the next `showControls`
    // does that.
    fullscreen->rotationButton()->sendActions();
    fullscreen->rotationButton()->sendActions();
    test::spin(1);
    EXPECT_EQ(fullscreen->bottomEpisodeBar()->alpha(), 0.0) << "hidden controls keep the bar hidden too";
    fullscreen->showControls(false);
    EXPECT_EQ(fullscreen->bottomEpisodeBar()->alpha(), 1.0);
}

// MARK: the overlay

TEST_F(FullscreenPlayerTest, PortraitAndLandscapeArrangements) {
    showFrame(QSize(1080, 1920));
    present(episodeList(3), 0);
    // Portrait: menu, episode bar, no buttons row; the controls sit 8 points above the bar.
    EXPECT_TRUE(fullscreen->menuButton()->isVisible());
    EXPECT_TRUE(fullscreen->bottomEpisodeBar()->isVisible());
    EXPECT_EQ(fullscreen->controlsContainer()->frame().height(), 54);
    EXPECT_EQ(fullscreen->controlsContainer()->frame().bottom(), fullscreen->bottomEpisodeBar()->frame().top() - 8);
    // In portrait the title is the show's alone, since the bar below names the episode. Landscape
    // has no bar, so there the title carries both. The episode's number is the index plus one, and
    // the "EP 1" passed to the constructor is not what is shown.
    EXPECT_EQ(fullscreen->titleLabel()->text(), QStringLiteral("Moonlit Vows"));
    EXPECT_EQ(fullscreen->bottomEpisodeLabel()->text(), QStringLiteral("Episode 1"));

    fullscreen->toggleRotation();
    test::spin(1);
    EXPECT_FALSE(fullscreen->menuButton()->isVisible());
    EXPECT_FALSE(fullscreen->bottomEpisodeBar()->isVisible());
    // Landscape needs 48 points more than the 54 of portrait, which makes room for the buttons row
    // of 40.
    EXPECT_EQ(fullscreen->controlsContainer()->frame().height(), 102);
    EXPECT_EQ(fullscreen->buttonsRowContainer()->frame().height(), 40);
    EXPECT_EQ(fullscreen->titleLabel()->text(), QStringLiteral("Moonlit Vows - Episode 1"));
    const auto row = fullscreen->buttonsRowArrangement();
    // Nine entries with a next episode to offer: the six sized buttons come first and the
    // next-episode button stands at index 7. For the last episode the row shrinks to seven.
    ASSERT_EQ(row.size(), 9);
    EXPECT_EQ(row.at(7), fullscreen->nextEpisodeButton());
    for (QWidget* w : row.mid(0, 6)) {
        auto* button = qobject_cast<Button*>(w);
        ASSERT_NE(button, nullptr);
        EXPECT_GE(button->frame().width(), 70);
        EXPECT_LE(button->frame().width(), 90);
        EXPECT_EQ(button->frame().height(), 30);
        // The button's top is mapped to the screen and its height of 30 added, so it is the lower
        // edge that must stay inside.
        EXPECT_LE(button->mapTo(fullscreen, QPoint(0, 0)).y() + 30, fullscreen->height()) << "never cut off";
    }
}

TEST_F(FullscreenPlayerTest, ControlsClearTheBottomEdgeWhateverTheInset) {
    showFrame(QSize(1920, 1080));
    // The values lie on both sides of the 20-point minimum, with 21 just above it, because the
    // rule changes there.
    for (const qreal inset : {0.0, 10.0, 21.0, 34.0}) {
        SCOPED_TRACE(inset);
        Screen::setSafeAreaInsetsOverride(QMarginsF(0, 0, 0, inset));
        present({});
        const qreal bottom = fullscreen->controlsContainer()->frame().bottom();
        // The distance from the bottom is the larger of the inset and 20. An inset of 10 gets 10
        // more and ends at 20; an inset of 34 gets nothing added and stays at 34.
        EXPECT_EQ(bottom, fullscreen->height() - inset - std::max(0.0, 20 - inset));
        EXPECT_LE(bottom, fullscreen->height() - 20);
        fullscreen->dismissFullscreen();
        test::spin(1);
    }
    Screen::setSafeAreaInsetsOverride({}, false);
}

// The time is white over the picture: over a white picture it was seen as "00:00 /", its second half gone. In
// landscape, in every language and for a long episode too, the label holds its whole text and the viewer can tell
// it from the picture along its whole width.
TEST_F(FullscreenPlayerTest, TheTimeReadsWholeOverAWhitePicture) {
    // The frame is white throughout and not one from `pictureOf`, whose colours would let parts of
    // white text stand out on their own.
    QImage white(QSize(1920, 1080), QImage::Format_RGB32);
    white.fill(Qt::white);
    player->videoOutput()->presentImage(white);
    test::spin(1);
    tracks = {test::track(QStringLiteral("en"), QStringLiteral("/missing/en.srt"))};
    window.setOrientation(PhoneWindow::Orientation::landscape);
    window.resize(844, 390);
    Screen::setSafeAreaInsetsOverride(QMarginsF());
    // Columns of the window's picture where the label makes a visible difference, over the label's row.
    const auto visibleSpan = [this](Label* label) {
        // Measures from the first to the last column where the label changes the picture. Gaps
        // between characters do not matter, but an end that fades into the white shortens the
        // span, which is the failure looked for.
        const auto [with, without] = pictureWithAndWithout(label, QMargins(8, 4, 8, 4));
        int first = -1;
        int last = -1;
        for (int x = 0; x < with.width(); ++x) {
            for (int y = 0; y < with.height(); ++y) {
                // One pixel in a column that differs by more than 60 of 255 grey levels makes the
                // column count, and the search moves on to the next column. Fainter differences
                // are treated as not seen.
                if (std::abs(qGray(with.pixel(x, y)) - qGray(without.pixel(x, y))) > 60) {
                    first = first < 0 ? x : first;
                    last = x;
                    break;
                }
            }
        }
        // Both ends count, hence the 1: columns 10 to 59 make a span of 50. A label that changes
        // nothing gives 0.
        return first < 0 ? 0 : last - first + 1;
    };
    // The right-to-left case checks the same text in mirrored layout. The 4000 seconds are 1 hour,
    // 6 minutes and 40 seconds, which adds an hours part and makes the longest text of the list.
    for (const auto& [language, duration] : std::vector<std::pair<QString, double>>{{QStringLiteral("en"), 120},
                                                                                    {QStringLiteral("de-DE"), 120},
                                                                                    {QStringLiteral("ja-JP"), 120},
                                                                                    {QStringLiteral("ar-AR"), 120},
                                                                                    {QStringLiteral("en"), 4000}}) {
        SCOPED_TRACE(language.toStdString() + " " + std::to_string(duration));
        // The language is set before the presentation, so the screen is built in it from the
        // start.
        Localization::apply(language);
        player->setDuration(duration);
        present({});
        fullscreen->showControls(false);
        fullscreen->updateProgressUI();
        test::spin(1);
        Label* time = fullscreen->timeLabel();
        const QString expected = duration < 3600 ? QStringLiteral("00:00 / 02:00") : QStringLiteral("00:00 / 1:06:40");
        EXPECT_EQ(time->text(), expected);
        // `text()` returns the whole string even when the label had to shorten it to fit; the
        // displayed lines are what a viewer gets.
        EXPECT_EQ(time->displayedLines(), QStringList{expected}) << "cut to fit";
        const int needed = int(QFontMetricsF(time->labelFont()).horizontalAdvance(expected));
        // The span on screen is held against the text's natural width in the label's own font,
        // with 4 pixels of slack.
        EXPECT_GE(visibleSpan(time), needed - 4) << "the text disappears into the picture";
        if (duration > 3600)
            test::saveScreenshot(&window, QStringLiteral("fullscreen-time-over-white"));
        fullscreen->dismissFullscreen();
        test::spin(1);
    }
    Localization::apply(QStringLiteral("en"));
    Screen::setSafeAreaInsetsOverride({}, false);
}

// The top bar and the rotation button are white with nothing behind them. In Arabic the back chevron stands at the
// right edge, over the picture's light side: white on white, a viewer saw no way back. Each bare control must stand
// out from a white picture about as much as from a black one, in either reading direction and orientation.
TEST_F(FullscreenPlayerTest, TheBareControlsShowOverAWhitePicture) {
    tracks = {test::track(QStringLiteral("en"), QStringLiteral("/missing/en.srt"))};
    Screen::setSafeAreaInsetsOverride(QMarginsF());
    // Pixels of the window's picture that the control changes by more than a viewer's glance needs.
    const auto changedPixels = [this](QWidget* control) {
        // Counts pixels instead of measuring a span, because icons have no line of text to follow.
        // The margin of 4 on each side also takes in a shadow or an outline around the control.
        const auto [with, without] = pictureWithAndWithout(control, QMargins(4, 4, 4, 4));
        int changed = 0;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                changed += std::abs(qGray(with.pixel(x, y)) - qGray(without.pixel(x, y))) > 60 ? 1 : 0;
            }
        }
        return changed;
    };
    for (const auto& [language, landscape] : std::vector<std::pair<QString, bool>>{
             {QStringLiteral("en"), true}, {QStringLiteral("ar-AR"), true}, {QStringLiteral("ar-AR"), false}}) {
        Localization::apply(language);
        window.setOrientation(landscape ? PhoneWindow::Orientation::landscape : PhoneWindow::Orientation::portrait);
        window.resize(landscape ? QSize(844, 390) : QSize(390, 844));
        // Holds each control's count over black as the yardstick for the white round that follows.
        // It is made anew for each language and orientation, since the texts and the layout
        // differ.
        std::map<QString, int> overBlack;
        // Black has to come first. Were white first, the map would give 0 for a name not yet
        // measured, and the comparison with a quarter of it would pass for a control nobody can
        // see.
        for (const Qt::GlobalColor colour : {Qt::black, Qt::white}) {
            QImage picture(landscape ? QSize(1920, 1080) : QSize(1080, 1920), QImage::Format_RGB32);
            picture.fill(colour);
            player->videoOutput()->presentImage(picture);
            test::spin(1);
            present();
            fullscreen->showControls(false);
            test::spin(1);
            const std::vector<std::pair<QString, QWidget*>> controls = {
                {QStringLiteral("back"), fullscreen->backButton()},
                {QStringLiteral("menu"), fullscreen->menuButton()},
                {QStringLiteral("title"), fullscreen->titleLabel()},
                {QStringLiteral("rotation"), fullscreen->rotationButton()}};
            for (const auto& [name, control] : controls) {
                SCOPED_TRACE(
                    (language + (landscape ? QStringLiteral(" landscape ") : QStringLiteral(" portrait ")) + name)
                        .toStdString());
                // A hidden control is passed over before it is measured, because measuring hides
                // it and then shows it. Just the menu button may be missing here; another hidden
                // control fails the test.
                if (!control->isVisible()) {
                    EXPECT_EQ(name, QStringLiteral("menu")) << "only the menu stays hidden in a wide picture's player";
                    continue;
                }
                const int changed = changedPixels(control);
                if (colour == Qt::black) {
                    overBlack[name] = changed;
                    // Keeps the yardstick meaningful: a control that drew almost nothing over
                    // black would make the comparison over white trivially true.
                    EXPECT_GT(changed, 20) << "the control draws nothing";
                } else {
                    // A quarter is enough, as a shadow or outline changes fewer pixels than the
                    // white shape itself does over black. A count of 200 over black asks for at
                    // least 50 over white.
                    EXPECT_GE(changed, overBlack[name] / 4) << "white on white: the control disappears";
                }
            }
            if (colour == Qt::white && language != QStringLiteral("en"))
                test::saveScreenshot(&window, landscape
                                                  ? QStringLiteral("fullscreen-controls-over-white-rtl")
                                                  : QStringLiteral("fullscreen-portrait-controls-over-white-rtl"));
            fullscreen->dismissFullscreen();
            test::spin(1);
        }
    }
    Localization::apply(QStringLiteral("en"));
    Screen::setSafeAreaInsetsOverride({}, false);
}

// In portrait the lock button and the seek buttons keep a clear gap, down to the narrowest window, in either
// reading direction; the lock stays at the leading edge.
TEST_F(FullscreenPlayerTest, TheLockButtonKeepsClearOfTheSeekButtons) {
    struct Case {
        Qt::LayoutDirection direction;
        int width;
    };
    for (const auto& c : {Case{Qt::LeftToRight, 390}, Case{Qt::RightToLeft, 390}, Case{Qt::LeftToRight, 320},
                          Case{Qt::RightToLeft, 320}, Case{Qt::LeftToRight, 430}}) {
        SCOPED_TRACE(testing::Message() << (c.direction == Qt::RightToLeft ? "rtl " : "ltr ") << c.width);
        // Direction and size are set on the window before the screen is built, so the first layout
        // already has both.
        window.setLayoutDirection(c.direction);
        window.resize(c.width, 844);
        showFrame(QSize(1080, 1920));
        present();
        ASSERT_TRUE(fullscreen->isCurrentlyPortrait());
        fullscreen->showControls(false);
        // The buttons sit in different containers, so their rectangles can be compared once they
        // are all in window coordinates.
        const auto onWindow = [this](QWidget* w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
        const QRect lock = onWindow(fullscreen->lockButton());
        EXPECT_TRUE(window.rect().contains(lock));
        for (const auto& [name, neighbour] :
             {std::pair<const char*, QWidget*>{"back 10", fullscreen->backward10Button()},
              {"play", fullscreen->playPauseButton()},
              {"forward 10", fullscreen->forward10Button()}}) {
            const QRect beside = onWindow(neighbour);
            // Growing the lock by 12 on all sides turns the test for overlap into one for
            // distance: neighbours must be about 12 points away, sideways or up and down.
            EXPECT_FALSE(lock.adjusted(-12, -12, 12, 12).intersects(beside))
                << "lock at " << lock.x() << "," << lock.y() << ", " << name << " at " << beside.x() << ","
                << beside.y();
        }
        EXPECT_FALSE(lock.intersects(onWindow(fullscreen->topControlsContainer())));
        const bool leadingIsRight = c.direction == Qt::RightToLeft;
        // The lock's centre is compared with the middle of the window: at a width of 390 it lies
        // beyond 195 in a right-to-left layout and not beyond it otherwise.
        EXPECT_EQ(lock.center().x() > c.width / 2, leadingIsRight) << "at the leading edge";
        fullscreen->dismissFullscreen();
        test::spin(1);
    }
    window.setLayoutDirection(Qt::LeftToRight);
}

TEST_F(FullscreenPlayerTest, TheLastEpisodeHasNoNextButton) {
    showFrame(QSize(1920, 1080));
    present(episodeList(2), 1);
    const auto row = fullscreen->buttonsRowArrangement();
    // Compared with the nine entries of a row that has a next episode, two are gone: the button
    // itself and one more that goes with it.
    EXPECT_EQ(row.size(), 7);
    EXPECT_FALSE(row.contains(fullscreen->nextEpisodeButton()));
}

TEST_F(FullscreenPlayerTest, TitleRules) {
    present({});
    struct Case {
        std::optional<QString> title;
        QString shown;
    };
    // Without episodes the title is shown as given.
    fullscreen->setVideoTitle(std::nullopt);
    // No title hides the label instead of leaving an empty one in the top bar.
    EXPECT_TRUE(fullscreen->titleLabel()->isHidden());
    fullscreen->setVideoTitle(QStringLiteral("Another - EP 2"));
    EXPECT_EQ(fullscreen->originalVideoTitle(), QStringLiteral("Moonlit Vows")) << "a known show title stays";
    EXPECT_EQ(fullscreen->titleLabel()->text(), QStringLiteral("Another - EP 2"));
}

TEST_F(FullscreenPlayerTest, SetVideoTitleLearnsTheShowTitleOnce) {
    // Built by hand because `present()` passes a show title, and this test needs a screen that
    // knows none. Content type 5 makes it portrait, where the label shows the show's title alone.
    fullscreen = new FullscreenPlayerViewController(player, &subtitles, episodeList(3), 1, {}, std::nullopt,
                                                    std::nullopt, 1.0F, 5);
    page->present(fullscreen, false);
    test::spin(1);
    fullscreen->setVideoTitle(QStringLiteral("Sky Garden - Episode 2"));
    // The show's title is the part before the separator and the episode. Once learned it is kept,
    // so the title of another show further down changes neither it nor the label.
    EXPECT_EQ(fullscreen->originalVideoTitle(), QStringLiteral("Sky Garden"));
    fullscreen->setVideoTitle(QStringLiteral("Other - Episode 3"));
    EXPECT_EQ(fullscreen->originalVideoTitle(), QStringLiteral("Sky Garden"));
    EXPECT_EQ(fullscreen->titleLabel()->text(), QStringLiteral("Sky Garden"));
}

// MARK: controls

TEST_F(FullscreenPlayerTest, PauseShowsAndKeepsTheControlsPlayHidesThemAfterThreeSeconds) {
    present();
    // The rate is set on the player, and the event loop then lets the screen notice that playback
    // runs. The toggle below is thereby a pause and not a start.
    player->setRate(1);
    test::spin(1);
    fullscreen->togglePlayPause();
    EXPECT_EQ(player->rate(), 0.0F);
    EXPECT_TRUE(fullscreen->isControlsVisible());
    // Well beyond the three seconds after which controls hide during playback: a timer left
    // running by the pause would have fired by now.
    clock.advance(5000);
    EXPECT_TRUE(fullscreen->isControlsVisible());
    fullscreen->togglePlayPause();
    EXPECT_EQ(player->rate(), 1.0F);
    // Stops one millisecond short, then takes the last one, which pins the delay to exactly 3000
    // ms from the moment playback resumed.
    clock.advance(2999);
    EXPECT_TRUE(fullscreen->isControlsVisible());
    clock.advance(1);
    EXPECT_FALSE(fullscreen->isControlsVisible());
}

TEST_F(FullscreenPlayerTest, SliderSeeksOnceOnRelease) {
    present();
    player->setTime(30);
    fullscreen->showControls(false);
    // Touch down begins the drag. From here on the label follows the finger, and the player is
    // left alone until the release commits the position.
    fullscreen->progressSliderTouchDown();
    fullscreen->progressSlider()->setValueFromUser(0.25);
    fullscreen->progressSlider()->setValueFromUser(0.5);
    EXPECT_TRUE(player->seeks.isEmpty());
    // The slider works in fractions: 0.5 of 120 seconds is 60, shown as 01:00 although the player
    // still stands at 30.
    EXPECT_EQ(fullscreen->timeLabel()->text(), QStringLiteral("01:00 / 02:00"));
    fullscreen->commitSliderSeek();
    EXPECT_EQ(player->seeks, QList<double>{60});
    // The controls must not vanish under the finger, so the countdown to hiding them runs again
    // after the release.
    EXPECT_TRUE(fullscreen->isHideControlsTimerPending());
}

TEST_F(FullscreenPlayerTest, SeekButtonsStopAtBothEnds) {
    present();
    // Both positions are closer than ten seconds to an end: 4 - 10 would be -6 and becomes 0, and
    // 114 + 10 would be 124 and becomes 120.
    player->setTime(4);
    fullscreen->seekBackward10();
    player->setTime(114);
    fullscreen->seekForward10();
    EXPECT_EQ(player->seeks, (QList<double>{0, 120}));
}

TEST_F(FullscreenPlayerTest, WhileLockedTapsShowOnlyTheLockButton) {
    present();
    fullscreen->showControls(false);
    fullscreen->toggleLock();
    EXPECT_FALSE(fullscreen->isControlsVisible());
    // The lock button stays for three seconds after locking and then hides too, leaving the bare
    // picture. A tap brings back just this button.
    clock.advance(3000);
    EXPECT_TRUE(fullscreen->lockButton()->isHidden());
    fullscreen->handleViewTap();
    EXPECT_FALSE(fullscreen->isControlsVisible());
    EXPECT_TRUE(fullscreen->lockButton()->isVisible());
    // The player is paused, and an unlocked long press would start it at double speed, so a rate
    // still at 0 shows that the press was ignored.
    fullscreen->handleLongPressGesture(Gesture::began, QPointF(100, 100));
    EXPECT_EQ(player->rate(), 0.0F) << "gestures do nothing while locked";
    fullscreen->toggleLock();
    EXPECT_TRUE(fullscreen->isControlsVisible());
}

// The hand on the glass: with the controls faded out, a tap anywhere, on a control's place too, only brings them
// back; the picture keeps playing where it was.
TEST_F(FullscreenPlayerTest, ATapWithTheControlsHiddenOnlyShowsThem) {
    present();
    // Sixteen seconds leaves room both ways: a tap that reached a seek button would be recorded as
    // a seek to 6 or to 26 and not be lost at an end.
    player->setTime(16);
    player->setRate(1);
    test::spin(1);
    const auto centreOf = [this](QWidget* w) { return QPointF(w->mapTo(&window, w->rect().center())); };
    const struct {
        const char* name;
        QWidget* control;
    } places[] = {
        {"back 10", fullscreen->backward10Button()},   {"play/pause", fullscreen->playPauseButton()},
        {"forward 10", fullscreen->forward10Button()}, {"back", fullscreen->backButton()},
        {"slider", fullscreen->progressSlider()},      {"menu", fullscreen->menuButton()},
    };
    // The taps go in through the window and not through the screen's own handlers, so finding the
    // view under the finger is part of what is tested.
    test::Finger finger(&window);
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        // The tap of the round before has shown the controls, so they are hidden again for each
        // place.
        fullscreen->hideControls();
        finger.tap(centreOf(place.control));
        test::spin(1);
        EXPECT_TRUE(fullscreen->isControlsVisible()) << "the tap shows the controls";
        EXPECT_TRUE(player->seeks.isEmpty()) << "the position moved";
        EXPECT_EQ(player->rate(), 1.0F) << "playback stopped";
        EXPECT_EQ(page->presentedViewController(), fullscreen.data()) << "fullscreen was left";
        // A tap that got through to the menu button would present a sheet on top of the fullscreen
        // screen, one level further up the chain.
        EXPECT_EQ(page->presentedViewController()->presentedViewController(), nullptr) << "a sheet opened";
    }
}

// Locked, nothing but the lock button answers: taps only show it, keys that would act do nothing.
TEST_F(FullscreenPlayerTest, LockedEveryTapButTheLocksOnlyShowsTheLock) {
    present();
    player->setTime(16);
    player->setRate(1);
    test::spin(1);
    fullscreen->showControls(false);
    fullscreen->toggleLock();
    // The lock button's own three seconds pass first, so the loop begins with nothing on screen
    // and the first tap has to bring the button back.
    clock.advance(3000);
    ASSERT_TRUE(fullscreen->lockButton()->isHidden());
    const auto centreOf = [this](QWidget* w) { return QPointF(w->mapTo(&window, w->rect().center())); };
    test::Finger finger(&window);
    for (QWidget* control :
         std::initializer_list<QWidget*>{fullscreen->playPauseButton(), fullscreen->backward10Button(),
                                         fullscreen->backButton(), fullscreen->progressSlider()}) {
        SCOPED_TRACE(control->metaObject()->className());
        finger.tap(centreOf(control));
        test::spin(1);
        EXPECT_FALSE(fullscreen->isControlsVisible());
        EXPECT_TRUE(fullscreen->lockButton()->isVisible()) << "a tap shows the lock button";
    }
    // The keys are sent straight to the screen, so it is the lock that stops them and not a
    // missing keyboard focus. They are sent after the taps, with the position and the rate still
    // as set above.
    for (const int key : {Qt::Key_Space, Qt::Key_K, Qt::Key_Left, Qt::Key_Right, Qt::Key_Escape}) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(fullscreen, &down);
    }
    test::spin(1);
    EXPECT_TRUE(player->seeks.isEmpty());
    EXPECT_EQ(player->rate(), 1.0F);
    EXPECT_EQ(page->presentedViewController(), fullscreen.data()) << "locked fullscreen was left";
    EXPECT_FALSE(fullscreen->isControlsVisible());

    // Depends on the lock button still being up from the last tap in the loop, since no time has
    // passed on the clock since then.
    finger.tap(centreOf(fullscreen->lockButton()));
    EXPECT_FALSE(fullscreen->isLocked()) << "the lock button itself still acts";
    EXPECT_TRUE(fullscreen->isControlsVisible());
}

// MARK: end of an episode

TEST_F(FullscreenPlayerTest, TheEndAdvancesFromThePlayIntentEvenWithTheRateAlreadyZero) {
    present(episodeList(3), 0);
    player->setRate(1);
    test::spin(1);
    // The player reports its end after it has stopped by itself.
    player->setTime(120);
    // Dropping the rate before the end is reported takes away the obvious sign of playback. The
    // screen must go by what the viewer last asked for, or episodes would stop following one
    // another.
    player->setRate(0);
    test::spin(1);
    player->reachEnd();
    // The choice is reported once and as an index, while the label counts from one: index 1 is
    // "Episode 2".
    EXPECT_EQ(selectedEpisodes, QList<int>{1});
    EXPECT_EQ(fullscreen->currentEpisodeIndex(), 1);
    EXPECT_EQ(fullscreen->bottomEpisodeLabel()->text(), QStringLiteral("Episode 2"));
}

TEST_F(FullscreenPlayerTest, EndReportsThatChangeNothing) {
    struct Case {
        const char* name;
        bool playing;
        double time;
        int index;
    };
    // Each case breaks one condition for advancing and keeps the others: the wish to play, at most
    // a second left of the 120, and an episode that follows.
    const Case cases[] = {
        {"paused by the viewer", false, 120, 0},
        {"more than a second left", true, 110, 0},
        {"last episode", true, 120, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        selectedEpisodes.clear();
        present(episodeList(3), c.index);
        if (c.playing) {
            player->setRate(1);
        } else {
            // Playback runs first and is then paused through the screen. That records the pause as
            // the viewer's wish, unlike a rate that falls to 0 by itself, which still leads to the
            // next episode.
            player->setRate(1);
            fullscreen->togglePlayPause();
        }
        test::spin(1);
        player->setTime(c.time);
        // Reported as the player would, without moving the position to the end.
        emit player->didPlayToEndTime();
        EXPECT_TRUE(selectedEpisodes.isEmpty());
        EXPECT_EQ(fullscreen->currentEpisodeIndex(), c.index);
        fullscreen->dismissFullscreen();
        test::spin(1);
    }
}

// The toast tells of the coming episode whether or not the controls are up, once.
TEST_F(FullscreenPlayerTest, TheAutoPlayToastShowsOnceWhateverTheControls) {
    present(episodeList(3), 0);
    player->setRate(1);
    // At 116 of 120 seconds the next episode is four seconds away, near enough for the toast.
    player->setTime(116);
    player->tick(116);
    EXPECT_TRUE(fullscreen->hasShownAutoPlayNextHint()) << "hidden controls still show the toast";
    fullscreen->showControls(false);
    // A second tick in the same stretch, now with the controls up. One toast in the tree shows
    // that neither the later time nor the controls bring another.
    player->tick(117);
    EXPECT_EQ(fullscreen->findChildren<View*>(QStringLiteral("pageToast")).size(), 1);
}

// The controls come back with the time the picture is at, not the time they were hidden at.
TEST_F(FullscreenPlayerTest, ControlsComeBackShowingTheCurrentTime) {
    present();
    player->setRate(1);
    fullscreen->showControls(false);
    player->tick(2);
    fullscreen->hideControls();
    // This tick arrives while the controls are hidden. Pausing brings them back with no further
    // tick, so the label and the slider have to be brought up to date at that moment; otherwise
    // they would still say 2 seconds.
    player->tick(27);
    fullscreen->pauseVideo();
    EXPECT_EQ(fullscreen->timeLabel()->text(), QStringLiteral("00:27 / 02:00"));
    EXPECT_DOUBLE_EQ(fullscreen->progressSlider()->value(), 27.0 / 120);
}

// MARK: gestures

TEST_F(FullscreenPlayerTest, LongPressPlaysFastAndASwipeUpKeepsIt) {
    // `dy` is how far the finger moved before the release, negative being upwards. The two cases
    // sit on the limit: 31 points up keeps double speed, exactly 30 does not.
    struct Case {
        qreal dy;
        float speed;
        float rate;
    };
    for (const Case& c : {Case{-31, 2.0F, 2.0F}, Case{-30, 1.0F, 1.0F}}) {
        SCOPED_TRACE(c.dy);
        delegate.speeds.clear();
        present();
        fullscreen->handleLongPressGesture(Gesture::began, QPointF(200, 400));
        EXPECT_EQ(player->rate(), 2.0F) << "a paused video starts at double speed";
        // The hint about the swipe is timed by the clock, so a second is let pass before it is
        // looked for.
        clock.advance(1000);
        EXPECT_TRUE(fullscreen->fastForwardLockHintLabel()->isVisible());
        fullscreen->handleLongPressGesture(Gesture::ended, QPointF(200, 400 + c.dy));
        EXPECT_EQ(fullscreen->currentPlaybackSpeed(), c.speed);
        EXPECT_EQ(player->rate(), c.rate);
        // A kept speed counts as the viewer's choice: it is reported to the presenter, stored for
        // later and shown on the button. A released one changes none of these.
        if (c.speed == 2.0F) {
            EXPECT_EQ(delegate.speeds, QList<float>{2.0F});
            EXPECT_EQ(UserDefaults::standard().value(QStringLiteral("user_preferred_playback_speed")).toFloat(), 2.0F);
            EXPECT_EQ(fullscreen->speedButton()->title(), QStringLiteral("2.0x"));
            // A long press now only offers the way back.
            fullscreen->handleLongPressGesture(Gesture::began, QPointF(200, 400));
            // From 400 to 431 is 31 points down, the mirror of the upward swipe, and it returns
            // the speed to normal.
            fullscreen->handleLongPressGesture(Gesture::ended, QPointF(200, 431));
            EXPECT_EQ(fullscreen->currentPlaybackSpeed(), 1.0F);
        }
        fullscreen->dismissFullscreen();
        test::spin(1);
    }
}

TEST_F(FullscreenPlayerTest, VerticalPansChangeBrightnessAndVolumeWithinRange) {
    present();
    const qreal h = fullscreen->height();
    const qreal w = fullscreen->width();
    AudioSession::shared().setOutputVolume(0.2F);
    // The opening velocity decides the axis and the starting place decides the effect: vertical on
    // the right half is volume, vertical on the left half is brightness.
    fullscreen->handlePanGesture(Gesture::began, QPointF(w * 0.75, h / 2), {}, QPointF(0, -300));
    EXPECT_TRUE(fullscreen->isAdjustingVolume());
    fullscreen->handlePanGesture(Gesture::changed, QPointF(w * 0.75, 0), QPointF(0, -h * 0.25), {});
    // Volume is applied by a timer shortly after the move, so the clock has to advance before it
    // is read. Brightness, further down, is read at once.
    clock.advance(10);
    EXPECT_NEAR(AudioSession::shared().outputVolume(), 0.45F, 1e-4) << "a quarter height is a quarter of the range";
    // The translation counts from the start of the pan and not from the last move: a full height
    // on top of the starting 0.2 would be 1.2, which is cut to 1.
    fullscreen->handlePanGesture(Gesture::changed, QPointF(w * 0.75, 0), QPointF(0, -h), {});
    clock.advance(10);
    EXPECT_EQ(AudioSession::shared().outputVolume(), 1.0F);
    fullscreen->handlePanGesture(Gesture::ended, {}, {}, {});

    ScreenBrightness::shared().setBrightness(0.5);
    fullscreen->handlePanGesture(Gesture::began, QPointF(w * 0.25, h / 2), {}, QPointF(0, 300));
    EXPECT_TRUE(fullscreen->isAdjustingBrightness());
    fullscreen->handlePanGesture(Gesture::changed, {}, QPointF(0, h * 0.25), {});
    // Dragging down lowers: 0.5 less a quarter of the range is 0.25. Two full heights would lead
    // below zero and stop at 0.
    EXPECT_NEAR(ScreenBrightness::shared().brightness(), 0.25, 1e-9);
    fullscreen->handlePanGesture(Gesture::changed, {}, QPointF(0, h * 2), {});
    EXPECT_EQ(ScreenBrightness::shared().brightness(), 0.0);
    fullscreen->handlePanGesture(Gesture::ended, {}, {}, {});
    ScreenBrightness::shared().setBrightness(1);
}

TEST_F(FullscreenPlayerTest, HorizontalPanSeeksOnlyWithAKnownLength) {
    present();
    player->setTime(50);
    // More sideways than up or down, 600 against 100, so the pan becomes a seek.
    fullscreen->handlePanGesture(Gesture::began, QPointF(100, 300), {}, QPointF(600, 100));
    ASSERT_TRUE(fullscreen->isAdjustingProgress());
    // The target is reckoned from the position at the start of the pan: 100 points take it from 50
    // to 80. The moves that follow replace that target and are cut to the range 0 to 120.
    fullscreen->handlePanGesture(Gesture::changed, {}, QPointF(100, 0), {});
    EXPECT_EQ(fullscreen->targetSeekTime(), 80.0);
    fullscreen->handlePanGesture(Gesture::changed, {}, QPointF(1000, 0), {});
    EXPECT_EQ(fullscreen->targetSeekTime(), 120.0);
    fullscreen->handlePanGesture(Gesture::changed, {}, QPointF(-1000, 0), {});
    EXPECT_EQ(fullscreen->targetSeekTime(), 0.0);
    fullscreen->handlePanGesture(Gesture::ended, {}, {}, {});
    // Three moves, one seek: the player is asked for the last target when the finger lifts, not on
    // the way.
    EXPECT_EQ(player->seeks, QList<double>{0});

    // A stream whose length is unknown, or zero, is never sought by a drag.
    for (const double duration :
         {std::numeric_limits<double>::quiet_NaN(), 0.0, std::numeric_limits<double>::infinity()}) {
        player->seeks.clear();
        player->setDuration(duration);
        fullscreen->handlePanGesture(Gesture::began, QPointF(100, 300), {}, QPointF(600, 100));
        fullscreen->handlePanGesture(Gesture::changed, {}, QPointF(100, 0), {});
        fullscreen->handlePanGesture(Gesture::ended, {}, {}, {});
        EXPECT_TRUE(player->seeks.isEmpty()) << duration;
    }
}

TEST_F(FullscreenPlayerTest, TouchesOnTheControlsNeverStartAGesture) {
    present();
    fullscreen->showControls(false);
    for (QWidget* control : std::initializer_list<QWidget*>{fullscreen->playPauseButton(), fullscreen->progressSlider(),
                                                            fullscreen->backButton(), fullscreen->forward10Button(),
                                                            fullscreen->lockButton()}) {
        EXPECT_FALSE(fullscreen->gestureShouldReceiveTouch(control, QPointF(-1, -1)))
            << control->metaObject()->className();
    }
    EXPECT_TRUE(fullscreen->gestureShouldReceiveTouch(fullscreen->playerLayer(), QPointF(200, 200)));
}

// MARK: sheets

TEST_F(FullscreenPlayerTest, SpeedSheetAppliesStoresAndReports) {
    present({}, 0, std::nullopt, 1.5F);
    player->setRate(1.5F);
    fullscreen->showSpeedSheet();
    auto* sheet = qobject_cast<OptionListSheetViewController*>(fullscreen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    // The sheet works with whole numbers, a hundred times the speed: 1.5 is 150.
    EXPECT_EQ(sheet->selectedValue(), 150);
    fullscreen->showMenuSheet();
    EXPECT_EQ(fullscreen->presentedViewController(), sheet) << "one sheet at a time";
    // The first option is the slowest. One tap has to reach the player, the hint over the picture,
    // both speed buttons and the presenter, which the lines below check in turn.
    sheet->optionTapped(sheet->optionButtons().at(0));
    EXPECT_EQ(player->rate(), 0.5F);
    EXPECT_EQ(fullscreen->gestureHintLabel()->text(), QStringLiteral("0.5x"));
    EXPECT_EQ(fullscreen->speedButton()->title(), QStringLiteral("0.5x"));
    EXPECT_EQ(fullscreen->bottomBarSpeedButton()->title(), QStringLiteral("0.5x"));
    EXPECT_EQ(delegate.speeds, QList<float>{0.5F});
    clock.advance(1000);
    EXPECT_TRUE(fullscreen->gestureHintLabel()->isHidden());
}

TEST_F(FullscreenPlayerTest, TheResolutionSheetStartsFromWhatPlays) {
    present();
    // The screen is told what plays, and that value decides both the mark in the sheet and what
    // counts as a change.
    fullscreen->setCurrentResolution(5);
    fullscreen->showResolutionSheet();
    auto* sheet = qobject_cast<OptionListSheetViewController*>(fullscreen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->selectedValue(), 5);
    fullscreen->applyResolution(5);
    EXPECT_TRUE(resolutions.isEmpty()) << "the resolution in force is no change";
    // The default (540p) is a real change while another resolution plays.
    fullscreen->applyResolution(3);
    EXPECT_EQ(resolutions, QList<int>{3});
}

TEST_F(FullscreenPlayerTest, GravitySheetMarksTheCurrentModeAndAppliesTheChoice) {
    present();
    fullscreen->showVideoGravitySheet();
    auto* sheet = qobject_cast<AlertController*>(fullscreen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->actions().size(), 4U);
    EXPECT_FALSE(sheet->actions().at(0).isChecked);
    EXPECT_TRUE(sheet->actions().at(1).isChecked);
    // The second mode is the one in force at the start, so taking the first is a real change. It
    // must arrive in the screen's state as well as on the surface that paints.
    sheet->tapAction(0);
    test::spin(1);
    EXPECT_EQ(fullscreen->currentVideoGravity(), VideoGravityMode::aspectFit);
    EXPECT_EQ(fullscreen->playerLayer()->videoGravity(), VideoGravity::resizeAspect);
}

// The episode button opens the show page's episode picker (its back chevron, sort order and current episode) as a
// sheet of two heights; the chosen episode goes to the presenter, in either order.
TEST_F(FullscreenPlayerTest, TheEpisodePickerAsksThePresenterForTheEpisode) {
    present(episodeList(5), 1);
    const auto openPicker = [&]() -> EpisodeSelectionViewController* {
        fullscreen->episodesButton()->sendActions();
        auto* picker = qobject_cast<EpisodeSelectionViewController*>(fullscreen->presentedViewController());
        // `EXPECT` and an early return, because googletest's `ASSERT` macros return nothing and do
        // not compile in a function that returns a value. The caller asserts on the null pointer
        // instead.
        EXPECT_TRUE(picker) << "the episode picker, not a grid of menu tiles";
        if (!picker)
            return nullptr;
        EXPECT_TRUE(test::waitFor([&] { return picker->isVisibleOnScreen(); }));
        return picker;
    };
    auto* picker = openPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->modalPresentationStyle(), ViewController::ModalPresentationStyle::pageSheet);
    EXPECT_EQ(picker->sheetDetents(),
              (std::vector<ViewController::Detent>{ViewController::Detent::medium, ViewController::Detent::large}));
    EXPECT_TRUE(picker->prefersGrabberVisible());
    EXPECT_TRUE(picker->showBackButton());
    EXPECT_TRUE(picker->backButton()->isVisible());
    EXPECT_EQ(picker->currentEpisodeIndex(), 1);
    EXPECT_EQ(picker->episodes().size(), 5);
    // The back chevron closes it without a choice.
    QPointer<EpisodeSelectionViewController> alive(picker);
    picker->backButton()->sendActions();
    ASSERT_TRUE(test::waitFor([&] { return !alive && !fullscreen->presentedViewController(); }));
    EXPECT_TRUE(selectedEpisodes.isEmpty());

    // Newest first, the first tile is the last episode.
    picker = openPicker();
    ASSERT_TRUE(picker);
    picker->sortButton()->sendActions();
    picker->didSelectItem(picker->collectionView(), {0, 0});
    // Sorting changes the order of the tiles and not the meaning of an index: the first tile of
    // five reports 4, its place in the list the presenter passed in.
    EXPECT_EQ(selectedEpisodes, QList<int>{4});
    EXPECT_EQ(fullscreen->currentEpisodeIndex(), 4);
    EXPECT_TRUE(test::waitFor([&] { return !fullscreen->presentedViewController(); })) << "the picker closes";
}

TEST_F(FullscreenPlayerTest, WithoutEpisodesTheEpisodeButtonOpensNothing) {
    present({}, 0);
    fullscreen->showEpisodeSheet();
    EXPECT_EQ(fullscreen->presentedViewController(), nullptr);
}

// MARK: picture in picture

TEST_F(FullscreenPlayerTest, BackgroundStartsPictureInPictureOnlyWhenAllowedAndPlaying) {
    present();
    // The controller for picture in picture is there after a turn of the event loop, so the test
    // spins before it asks for it.
    test::spin(1);
    ASSERT_NE(fullscreen->pipController(), nullptr);
    const auto background = [] {
        NotificationCenter::defaultCenter().post(QStringLiteral("UIApplicationDidEnterBackgroundNotification"));
    };
    background();
    EXPECT_FALSE(fullscreen->pipController()->isPictureInPictureActive()) << "paused";
    // The three posts differ in one condition at a time: first the player is paused, then it plays
    // with the setting off, then it plays with the setting absent. An absent setting counts as
    // allowed.
    player->setRate(1);
    UserDefaults::standard().set(QStringLiteral("backgroundPlaybackEnabled"), false);
    background();
    EXPECT_FALSE(fullscreen->pipController()->isPictureInPictureActive()) << "switched off";
    UserDefaults::standard().remove(QStringLiteral("backgroundPlaybackEnabled"));
    background();
    EXPECT_TRUE(fullscreen->pipController()->isPictureInPictureActive());
    fullscreen->togglePictureInPicture();
    EXPECT_FALSE(fullscreen->pipController()->isPictureInPictureActive());
}

TEST_F(FullscreenPlayerTest, StartingPictureInPictureWhilePausedResumesAtTheChosenSpeed) {
    present({}, 0, std::nullopt, 1.5F);
    test::spin(1);
    ASSERT_NE(fullscreen->pipController(), nullptr);
    // Small-window playback makes no sense with a still picture, so the start also resumes the
    // player, at the 1.5 the screen was given and not at 1.0.
    fullscreen->togglePictureInPicture();
    EXPECT_TRUE(fullscreen->pipController()->isPictureInPictureActive());
    EXPECT_EQ(player->rate(), 1.5F);
    EXPECT_TRUE(AudioSession::shared().isActive());
    fullscreen->pipController()->stopPictureInPicture();
}

// MARK: subtitles

TEST_F(FullscreenPlayerTest, LandscapePanelPausesResumesOnPickAndOnClose) {
    tracks = {test::track(QStringLiteral("en"), QStringLiteral("/missing/en.srt"))};
    showFrame(QSize(1920, 1080));
    present();
    player->setRate(1);
    fullscreen->showSubtitleSelection();
    auto* panel = qobject_cast<SubtitleStylePanelViewController*>(fullscreen->presentedViewController());
    ASSERT_NE(panel, nullptr) << "a wide screen gets the side panel";
    EXPECT_EQ(player->rate(), 0.0F);
    EXPECT_TRUE(fullscreen->isShowingSubtitleStylePreview());
    EXPECT_EQ(fullscreen->subtitlePreviewLabel()->text(), QStringLiteral("Aa"));
    // The panel's callbacks are called directly, as the panel would on a pick: 0 is the first
    // track and an empty value switches subtitles off.
    fullscreen->subtitlePanelDidSelect(0);
    EXPECT_EQ(player->rate(), 1.0F) << "landscape resumes at once";
    EXPECT_EQ(subtitles.currentSubtitle.value()->languageIso, QStringLiteral("en"));
    fullscreen->subtitlePanelDidSelect(std::nullopt);
    EXPECT_FALSE(subtitles.currentSubtitle.value().has_value());
    fullscreen->subtitlePanelDidDismiss();
    EXPECT_FALSE(fullscreen->isShowingSubtitleStylePreview());
}

TEST_F(FullscreenPlayerTest, PortraitSheetResumesOnlyOnClose) {
    tracks = {test::track(QStringLiteral("en"), QStringLiteral("/missing/en.srt"))};
    showFrame(QSize(1080, 1920));
    present();
    player->setRate(1);
    fullscreen->showSubtitleSelection();
    ASSERT_NE(qobject_cast<NavigationController*>(fullscreen->presentedViewController()), nullptr);
    fullscreen->subtitlePanelDidSelect(0);
    // The portrait sheet covers the picture, so a pick leaves the player paused and the viewer can
    // go on choosing. Closing the sheet is what resumes it, where the landscape panel does so on
    // the pick.
    EXPECT_EQ(player->rate(), 0.0F);
    fullscreen->subtitlePanelDidDismiss();
    EXPECT_EQ(player->rate(), 1.0F);
}

TEST_F(FullscreenPlayerTest, NoSubtitlesShowsTheAlertAndTheSearchKeywordIsTheShowTitle) {
    // `tracks` was left empty, so there is nothing to choose from and the alert takes the place of
    // the sheet.
    present();
    fullscreen->showSubtitleSelection();
    auto* alert = qobject_cast<AlertController*>(fullscreen->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertTitle(), Localization::text("subtitleEmptyTitle"));
    EXPECT_EQ(fullscreen->searchKeywordForOtherVersions(), QStringLiteral("Moonlit Vows"));
}

TEST_F(FullscreenPlayerTest, ThePreviewNeverRisesIntoTheTopControls) {
    presentLandscapeWithOneTrack();
    // The stored offset asks for 300, but the room is 260. The constant is the offset in use plus
    // 40, made negative: 260 + 40 gives -300, and the 100 stored next fits and gives -140.
    UserDefaults::standard().set(QStringLiteral("subtitle_bottom_offset_landscape"), 300.0);
    fullscreen->showSubtitleSelection();
    EXPECT_EQ(fullscreen->subtitlePreviewBottomConstant(), -300) << "room is 390 - 60 - 30 - 40 = 260";
    UserDefaults::standard().set(QStringLiteral("subtitle_bottom_offset_landscape"), 100.0);
    // The sheet stays open; the preview reads the setting again and moves at once.
    fullscreen->updateSubtitlePreview();
    EXPECT_EQ(fullscreen->subtitlePreviewBottomConstant(), -140);
    UserDefaults::standard().remove(QStringLiteral("subtitle_bottom_offset_landscape"));
    Screen::setSafeAreaInsetsOverride({}, false);
}

// With the landscape side panel open the style preview shows in the picture left beside the panel, clear of the
// progress bar and the buttons row.
TEST_F(FullscreenPlayerTest, TheLandscapePreviewStaysBesideThePanelAndClearOfTheControls) {
    presentLandscapeWithOneTrack();
    // A cue is on screen before the panel opens, so the check further down means something: the
    // cue's own view has to step aside for the preview and come back afterwards.
    subtitles.currentSubtitleText.send(QStringLiteral("I waited at the station all night."));
    fullscreen->showControls(false);
    fullscreen->showSubtitleSelection();
    auto* panel = qobject_cast<SubtitleStylePanelViewController*>(fullscreen->presentedViewController());
    ASSERT_NE(panel, nullptr);
    test::spin(20);
    ASSERT_TRUE(fullscreen->isControlsVisible());
    const auto onWindow = [&](QWidget* w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
    const QRect preview = onWindow(fullscreen->subtitlePreviewLabel());
    EXPECT_TRUE(window.rect().contains(preview));
    EXPECT_FALSE(preview.intersects(onWindow(fullscreen->controlsContainer())))
        << "preview " << preview.top() << "-" << preview.bottom() << ", controls from "
        << onWindow(fullscreen->controlsContainer()).top();
    EXPECT_FALSE(preview.intersects(onWindow(panel->panelView())));
    EXPECT_FALSE(fullscreen->subtitleView()->isVisible()) << "the preview stands in for the cue";
    test::saveScreenshot(&window, QStringLiteral("fullscreen_landscape_panel_preview"));
    panel->dismiss(false);
    // The panel is closed from code, so the callback that ends the preview is called here by hand.
    fullscreen->subtitlePanelDidDismiss();
    EXPECT_TRUE(fullscreen->subtitleView()->isVisible());
    Screen::setSafeAreaInsetsOverride({}, false);
}

// MARK: stall indicator

TEST_F(FullscreenPlayerTest, StallShowsTheSpeedAndPlayingHidesIt) {
    present();
    player->setRate(1);
    // The first number is a rate in bits per second: 6,800,000 / 8 is 850,000 bytes, shown as 850
    // KB/s.
    player->addAccessLogEvent({6'800'000, 0}, false);
    player->setTimeControl(MediaPlayer::TimeControlStatus::waitingToPlayAtSpecifiedRate);
    test::spin(1);
    EXPECT_TRUE(fullscreen->downloadSpeedIndicator()->isVisible());
    EXPECT_TRUE(fullscreen->isSpeedMonitorRunning());
    EXPECT_EQ(fullscreen->downloadSpeedIndicator()->speedLabel()->text(), QStringLiteral("850 KB/s"));
    player->setTimeControl(MediaPlayer::TimeControlStatus::playing);
    test::spin(1);
    EXPECT_FALSE(fullscreen->isSpeedMonitorRunning());
    EXPECT_TRUE(fullscreen->downloadSpeedIndicator()->isHidden());
}

TEST_F(FullscreenPlayerTest, SpeedFromTransferredBytesCountsShortIntervalsAsAFifthOfASecond) {
    present();
    struct Case {
        int afterMs;
        QString text;
    };
    // Both cases move 1,000,000 bytes. Over 500 ms that is 2.0 MB/s. Over 100 ms it would be 10,
    // but a short interval counts as 200 ms and gives 5.0, so that two entries close together do
    // not show an absurd speed.
    for (const Case& c : {Case{500, QStringLiteral("2.0 MB/s")}, Case{100, QStringLiteral("5.0 MB/s")}}) {
        // With the bit rate at 0 the speed has to come from the difference in bytes. This first
        // entry is the starting point and the second one yields the figure.
        player->addAccessLogEvent({0, 1'000'000}, false);
        fullscreen->updateDownloadSpeed();
        clock.advance(c.afterMs);
        player->addAccessLogEvent({0, 2'000'000}, false);
        fullscreen->updateDownloadSpeed();
        EXPECT_EQ(fullscreen->downloadSpeedIndicator()->speedLabel()->text(), c.text);
        // Ends the measurement, so that the next case starts from its own first entry and not from
        // the 2,000,000 bytes of this one.
        fullscreen->stopSpeedMonitor();
    }
}

TEST_F(FullscreenPlayerTest, AnAccessLogEntryFromAnotherThreadIsHandledOnTheGuiThread) {
    present();
    player->addAccessLogEvent({9'600'000, 0}, false);
    // The signal is emitted on the worker, while `wait` holds up the GUI thread. The label can
    // therefore change once `waitFor` runs the event loop again, which is where the entry must be
    // handled. 9,600,000 bits are 1,200,000 bytes, hence 1.2 MB/s.
    QThread* worker = QThread::create([this] { emit player->newAccessLogEntry(); });
    worker->start();
    worker->wait();
    delete worker;
    ASSERT_TRUE(test::waitFor(
        [&] { return fullscreen->downloadSpeedIndicator()->speedLabel()->text() == QStringLiteral("1.2 MB/s"); }));
}

// MARK: screenshots

TEST_F(FullscreenPlayerTest, Screenshots) {
    tracks = {test::track(QStringLiteral("en"), QStringLiteral("/missing/en.srt"))};
    showFrame(QSize(1080, 1920));
    present(episodeList(12), 2, 5);
    fullscreen->showControls(false);
    test::spin(1);
    test::saveScreenshot(&window, QStringLiteral("fullscreen_portrait"));

    fullscreen->showMenuSheet();
    test::spin(1);
    test::saveScreenshot(&window, QStringLiteral("fullscreen_portrait_menu"));
    // One sheet at a time: with this one still open, later sheets would not come up and the
    // pictures would show the wrong one.
    fullscreen->presentedViewController()->dismiss(false);
    test::spin(1);

    fullscreen->dismissFullscreen();
    test::spin(1);
    // The wide frame replaces the tall one before the screen is presented again, so the second
    // half is laid out in landscape from the start.
    showFrame(QSize(1920, 1080));
    present(episodeList(12), 2);
    fullscreen->showControls(false);
    subtitles.currentSubtitleText.send(QStringLiteral("I never said goodbye."));
    test::spin(1);
    test::saveScreenshot(&window, QStringLiteral("fullscreen_landscape_subtitles"));
    fullscreen->showSpeedSheet();
    test::spin(1);
    test::saveScreenshot(&window, QStringLiteral("fullscreen_landscape_speed_sheet"));
    fullscreen->presentedViewController()->dismiss(false);
    test::spin(1);

    fullscreen->togglePictureInPicture();
    ASSERT_TRUE(fullscreen->pipController()->isPictureInPictureActive());
    // A fresh frame after the small window is up, so that it has a picture to show when it is
    // captured.
    showFrame(QSize(1920, 1080));
    test::saveScreenshot(fullscreen->pipController()->window(), QStringLiteral("fullscreen_pip_window"));
    fullscreen->pipController()->stopPictureInPicture();
}

} // namespace
} // namespace corvale
