// The embedded player's logic on the scripted engine and a manual clock.
#include "Views/VideoPlayerView.h"
#include "Services/Downloads/LocalHTTPServer.h"
#include "Services/HistoryService.h"
#include "Services/NetworkInfoService.h"
#include "Services/SubtitleManager.h"
#include "Views/Base/PageToast.h"
#include "Views/DownloadSpeedIndicatorView.h"
#include "Views/SubtitleView.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/media/AudioSession.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScreenBrightness.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/ViewController.h"
#include "support/FakeMediaPlayer.h"
#include "support/ManualClock.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace corvale;
using corvale::test::FakeMediaPlayer;
using corvale::test::waitFor;

namespace {

// Both constants are fed in as player times and durations. Every ordered comparison with NaN is
// false, so a guard such as t < 0 alone lets it through; infinity passes t > 0 just as easily.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// One call of the status callback, with the fields in the order of its parameters, because SetUp
// fills the struct with a plain brace list. The message is optional so that "no message" stays
// distinct from an empty one.
struct StatusReport {
    bool isOffline;
    bool success;
    std::optional<QString> message;
    Error error;
};

// Each test gets a fresh host, view and manual clock, but the engine factory, the animator switch,
// the audio session and the services are process-wide, so whatever a test changes there outlasts
// it unless SetUp or TearDown puts it back.
class VideoPlayerViewTest : public testing::Test {
protected:
    void SetUp() override {
        // Without animations a test can read the visible state straight after the call that
        // changes it. The switch is global, which is why TearDown turns it on again.
        Animator::setEnabled(false);
        // The fake engine has to be in place before the first playVideo, since that call is what
        // makes a player, and FakeMediaPlayer::last() only finds players of this kind.
        FakeMediaPlayer::install();
        AudioSession::shared().reset();
        host.resize(390, 844);
        view = new VideoPlayerView(&host);
        // Gesture tests depend on this size: on a width of 390, x = 50 lies in the left half and x
        // = 300 in the right one, and a vertical move of 65 is a quarter of the height of 260.
        view->setFrame(QRectF(0, 0, 390, 260));
        host.show();
        // The lambda captures the fixture, so the view must not outlive it; TearDown deletes the
        // view while the report list still exists.
        view->setOnPlaybackStatusChanged(
            [this](bool offline, bool success, const std::optional<QString>& message, const Error& error) {
                reports.push_back({offline, success, message, error});
            });
    }
    void TearDown() override {
        // The view is a Qt child of the host. Deleting it here takes it out of the host's child
        // list, so the host's destructor does not delete it a second time, and it goes while the
        // fake engine is still installed.
        delete view;
        FakeMediaPlayer::uninstall();
        Animator::setEnabled(true);
    }

    // Starts a source and hands back the player made for it. A non-fatal EXPECT is used because
    // ASSERT macros need a function returning void. The pointer names the player of this one load:
    // after a recovery a test has to ask for last() again.
    FakeMediaPlayer* play(const QString& url = QStringLiteral("https://cdn.example.com/a/720p/index.m3u8"),
                          bool offline = false, double start = 0) {
        EXPECT_TRUE(view->playVideo(url, offline, start));
        return FakeMediaPlayer::last();
    }
    // Builds the address at run time because the server's base, port and token included, is known
    // only once it runs. Should the server fail to start, the expectation fails and the result is
    // a bare path, which playVideo refuses.
    QString offlineURL(const QString& taskId = QStringLiteral("42_7_720p")) {
        const auto base = LocalHTTPServer::shared().ensureRunning();
        EXPECT_TRUE(base.has_value());
        return base.value_or(QString()) + QStringLiteral("/m3u8/") + taskId;
    }
    // Delivers events already queued in Qt, such as a player's state change on its way to the
    // view. It does not move the manual clock; timers on that clock need clock.advance.
    void flush() { QCoreApplication::processEvents(); }

    // Declared ahead of the host so that it is constructed first and destroyed last, and is there
    // for as long as the host and its children may have timers on it.
    test::ManualClock clock;
    ViewController host;
    VideoPlayerView* view = nullptr;
    std::vector<StatusReport> reports;
};

// Sources are checked before anything changes: a refused one is a failure for the caller and leaves the current
// source playing.
TEST_F(VideoPlayerViewTest, RefusedSourcesChangeNothing) {
    // Kept for the pointer comparison at the end: the same object still in the view proves that no
    // refused source replaced the player even for a moment.
    FakeMediaPlayer* first = play();
    // Each entry is wrong in its own way: a local file URL, a bare path, another scheme, no scheme
    // at all, a web address without a host, and nothing.
    const QStringList refusedOnline = {
        QStringLiteral("file:///etc/passwd"), QStringLiteral("/tmp/a.m3u8"), QStringLiteral("ftp://host/a.m3u8"),
        QStringLiteral("relative/name.m3u8"), QStringLiteral("http://"),     QStringLiteral("")};
    for (const auto& url : refusedOnline) {
        SCOPED_TRACE(url.toStdString());
        EXPECT_FALSE(view->playVideo(url, false, 0));
    }
    const QString good = offlineURL();
    // The offline check is stricter than the online one. A remote host with the right path, a
    // wrong port, a path that climbs out of the task id, an added query and a missing token are
    // each refused. Replacing works on a copy, so the good address stays intact for the entries
    // after it.
    const QStringList refusedOffline = {
        QStringLiteral("https://cdn.example.com/m3u8/42_7_720p"), QStringLiteral("http://127.0.0.1:1/m3u8/42_7_720p"),
        QString(good).replace(QStringLiteral("42_7_720p"), QStringLiteral("../../x")), good + QStringLiteral("?x=1"),
        // The loopback server's own address without its token.
        QStringLiteral("http://127.0.0.1:%1/m3u8/42_7_720p").arg(QUrl(good).port())};
    for (const auto& url : refusedOffline) {
        SCOPED_TRACE(url.toStdString());
        EXPECT_FALSE(view->playVideo(url, true, 0));
    }
    // After eleven refusals the player, the offline flag, the address and the playing state must
    // all still belong to the first source. The flag matters because five of the refused calls
    // asked for offline playback.
    EXPECT_EQ(view->player(), first);
    EXPECT_FALSE(view->isCurrentOffline());
    EXPECT_EQ(view->currentPlayURLString(), QStringLiteral("https://cdn.example.com/a/720p/index.m3u8"));
    EXPECT_TRUE(view->isPlaying());
}

// A downloaded copy names its resolution in its task id; the view reports that one, not the last one set.
TEST_F(VideoPlayerViewTest, AnOfflineSourceSetsTheResolutionOfItsCopy) {
    // The value 2 is set beforehand so that the 5 expected for 1080p cannot be a leftover or a
    // default.
    view->setCurrentResolution(2);
    play(offlineURL(QStringLiteral("42_7_1080p")), true);
    EXPECT_EQ(view->currentResolution(), 5);
    EXPECT_TRUE(view->isCurrentOffline());
}

// A rate of 1.5 tells the view's own normal rate apart from an engine that simply starts at 1.
// Pausing then has to set the rate to 0 and bring the controls up.
TEST_F(VideoPlayerViewTest, LoadingPlaysAtTheNormalRateAndSeeksFirstWhenAskedTo) {
    view->normalPlaybackRate = 1.5F;
    FakeMediaPlayer* player = play(QStringLiteral("https://cdn.example.com/a.m3u8"), false, 12.5);
    // Read before the event loop runs: the start seek has been ordered by the time playVideo
    // returns, while the rate is looked at only after the flush.
    ASSERT_EQ(player->seeks, QList<double>{12.5});
    flush();
    EXPECT_EQ(player->rate(), 1.5F);
    EXPECT_TRUE(view->isPlaying());
    EXPECT_TRUE(view->playPauseButton()->isSelected());

    view->pause();
    EXPECT_EQ(player->rate(), 0.0F);
    EXPECT_FALSE(view->isPlaying());
    EXPECT_TRUE(view->isControlsVisible());
}

// The size of exactly one covers two mistakes at once: a report sent already by playVideo itself,
// and a second one sent for the same readiness.
TEST_F(VideoPlayerViewTest, ReadinessIsReportedOnceWithoutMessage) {
    FakeMediaPlayer* player = play();
    player->makeReady();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports[0].success);
    EXPECT_FALSE(reports[0].message.has_value());
    EXPECT_TRUE(reports[0].error.isNull());
}

// The time text and the slider follow the position once a second while the controls show.
TEST_F(VideoPlayerViewTest, TheProgressDisplayFollowsTheTicks) {
    FakeMediaPlayer* player = play();
    // 3725 s is 1 h, 2 min and 5 s, hence 1:02:05. The position of 61.2 s drops its fraction and
    // reads 01:01, as hours appear only when there are some. The slider runs from 0 to 1 and keeps
    // the fraction.
    player->setDuration(3725);
    player->tick(61.2);
    EXPECT_EQ(view->timeLabel()->text(), QStringLiteral("01:01 / 1:02:05"));
    EXPECT_NEAR(view->progressSlider()->value(), 61.2 / 3725, 1e-9);

    clock.advance(3000); // auto-hide after play
    EXPECT_FALSE(view->isControlsVisible());
    player->tick(75);
    EXPECT_EQ(view->timeLabel()->text(), QStringLiteral("01:01 / 1:02:05")) << "hidden controls are not refreshed";
}

// A tick or duration that is not a real time leaves the display on the last sound one and seeks nowhere; a huge but
// finite one reads capped at its end, not overflowed.
TEST_F(VideoPlayerViewTest, TicksOfNonFiniteOrHugeTimesKeepTheDisplaySound) {
    FakeMediaPlayer* player = play();
    player->setDuration(120);
    player->tick(30);
    ASSERT_EQ(view->timeLabel()->text(), QStringLiteral("00:30 / 02:00"));
    // Every bad value arrives both as duration and as position. Text and slider hold the last
    // sound state, 30 of 120 s or 0.25, while playbackProgress() does not remember and answers 0.
    for (const double t : {nan, inf, -inf, -5.0}) {
        SCOPED_TRACE(t);
        player->setDuration(t);
        player->tick(t);
        EXPECT_EQ(view->timeLabel()->text(), QStringLiteral("00:30 / 02:00"));
        EXPECT_DOUBLE_EQ(view->progressSlider()->value(), 0.25);
        EXPECT_DOUBLE_EQ(view->playbackProgress(), 0);
    }
    // The display is capped at 3,000,000,000 s: 833333 hours make 2,999,998,800 s and 20 minutes
    // the other 1,200. That exceeds a signed 32-bit integer, so the formatting needs a wider type.
    // Position and duration hit the same cap, which puts the slider at 1.
    player->setDuration(1e300);
    player->tick(1e300);
    EXPECT_EQ(view->timeLabel()->text(), QStringLiteral("833333:20:00 / 833333:20:00"));
    EXPECT_DOUBLE_EQ(view->progressSlider()->value(), 1);
    EXPECT_TRUE(player->seeks.isEmpty());
    EXPECT_TRUE(view->isPlaying());
}

// A slider drag previews the target and seeks only on release.
TEST_F(VideoPlayerViewTest, SliderDragSeeksOnRelease) {
    FakeMediaPlayer* player = play();
    player->setDuration(120);
    // The calls follow a real drag: touch down, value changes, touch up. Half of 120 s previews as
    // 01:00 while the list of seeks stays empty, and the release turns the preview into one seek
    // to 60.
    view->progressSliderTouchDown();
    view->progressSlider()->setValueFromUser(0.5);
    EXPECT_EQ(view->timeLabel()->text(), QStringLiteral("01:00 / 02:00"));
    EXPECT_TRUE(player->seeks.isEmpty());
    view->progressSliderTouchUp();
    EXPECT_EQ(player->seeks, QList<double>{60});

    // The second touch must not reuse the target of the first drag; otherwise lifting the finger
    // would seek to 60 again.
    view->progressSliderTouchDown();
    view->progressSliderTouchUp();
    EXPECT_EQ(player->seeks.size(), 1) << "a touch without a move seeks nowhere";

    view->progressSlider()->setValueFromUser(0.25);
    EXPECT_EQ(player->seeks.last(), 30) << "a change without a touch seeks at once";
}

TEST_F(VideoPlayerViewTest, ControlsHideThreeSecondsAfterPlayAndStayWhilePaused) {
    play();
    // 2,900 ms and then 100 ms bracket the limit, so a timer that fires early fails the first
    // check and one that fires late the second.
    clock.advance(2900);
    EXPECT_TRUE(view->isControlsVisible());
    clock.advance(100);
    EXPECT_FALSE(view->isControlsVisible());

    view->viewTapped();
    EXPECT_TRUE(view->isControlsVisible());
    // Pausing has to cancel the hide timer that showing the controls started; ten seconds later
    // they are still up.
    view->pause();
    clock.advance(10000);
    EXPECT_TRUE(view->isControlsVisible());

    // Locking hides the controls even during a pause. While locked, neither a tap nor a direct
    // showControls call brings them back; only the second lockTapped does, and it shows them at
    // once.
    view->lockTapped();
    EXPECT_FALSE(view->isControlsVisible());
    view->viewTapped();
    view->showControls(true);
    EXPECT_FALSE(view->isControlsVisible()) << "locked controls stay hidden";
    view->lockTapped();
    EXPECT_TRUE(view->isControlsVisible());
}

// With the controls faded out, a tap where a control sits only brings them back: no seek, no pause.
TEST_F(VideoPlayerViewTest, ATapWithTheControlsHiddenOnlyShowsThem) {
    FakeMediaPlayer* player = play();
    player->setDuration(120);
    player->tick(16);
    // The check compares against this count instead of expecting an empty list, so it stays valid
    // whatever seeks the loading itself may order.
    const qsizetype seeksBefore = player->seeks.size();
    // The finger touches the host, so a control's centre has to be converted from its own
    // coordinates to the host's.
    const auto centreOf = [this](QWidget* w) { return QPointF(w->mapTo(&host, w->rect().center())); };
    test::Finger finger(&host);
    for (QWidget* control : std::initializer_list<QWidget*>{view->playPauseButton(), view->progressSlider()}) {
        SCOPED_TRACE(control->metaObject()->className());
        // A tap toggles, and the controls are up at the start of each pass: after play in the
        // first, after the finger's tap in the second. The clock stands still, so the hide timer
        // cannot interfere.
        view->viewTapped();
        ASSERT_FALSE(view->isControlsVisible());
        finger.tap(centreOf(control));
        EXPECT_TRUE(view->isControlsVisible()) << "the tap shows the controls";
        EXPECT_TRUE(view->isPlaying()) << "the tap paused";
        EXPECT_EQ(player->seeks.size(), seeksBefore) << "the tap moved the position";
    }
}

// While the source loads, the spinner, the play button and the speed reading do not lie on top of each other.
TEST_F(VideoPlayerViewTest, WhileLoadingTheSpinnerAndTheSpeedStandApart) {
    FakeMediaPlayer* player = play();
    view->loadingIndicator()->startAnimating(); // the item's status still reads unknown
    // Waiting is the state that starts the speed reading. The view learns of it through the event
    // queue, so the flush has to come before the visibility checks.
    player->setTimeControl(MediaPlayer::TimeControlStatus::waitingToPlayAtSpecifiedRate);
    flush();
    ASSERT_TRUE(view->loadingIndicator()->isVisible());
    ASSERT_TRUE(view->downloadSpeedIndicator()->isVisible());
    QList<QWidget*> shown;
    for (QWidget* w : std::initializer_list<QWidget*>{view->loadingIndicator(), view->playPauseButton(),
                                                      view->downloadSpeedIndicator()}) {
        // Qt calls a widget visible even when it has faded to nothing, so alpha is checked as
        // well; a transparent play button under the spinner is no overlap for the viewer.
        if (w->isVisible() && qobject_cast<View*>(w)->alpha() > 0) {
            shown << w;
        }
    }
    // Starting at i + 1 compares each pair once and never a widget with itself. geometry() is
    // relative to the parent, so the comparison holds for widgets that share one.
    for (int i = 0; i < shown.size(); ++i) {
        for (int j = i + 1; j < shown.size(); ++j) {
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << shown[i]->metaObject()->className() << " over " << shown[j]->metaObject()->className();
        }
    }
    player->makeReady();
    player->setTimeControl(MediaPlayer::TimeControlStatus::playing);
    flush();
    EXPECT_FALSE(view->loadingIndicator()->isVisible());
    EXPECT_TRUE(view->playPauseButton()->isVisible()) << "the play button comes back once the item is ready";
}

// The item ends: fully watched, rewound, paused, and the host told; the hint was shown once in the last 5 s.
TEST_F(VideoPlayerViewTest, TheEndOfAnEpisodeRewindsPausesAndTellsTheHost) {
    // Two episodes with the first one selected mean that there is a next one to announce; the hint
    // depends on that.
    view->episodes = {{{QStringLiteral("id"), 1}}, {{QStringLiteral("id"), 2}}};
    view->selectedEpisodeIndex = 0;
    int finished = 0;
    view->onPlaybackFinished = [&] { ++finished; };
    FakeMediaPlayer* player = play();
    player->setDuration(60);
    // At 54.9 of 60 s there are 5.1 s left and nothing is shown; at 55.0 exactly 5 s are left,
    // which already counts.
    player->tick(54.9);
    EXPECT_FALSE(view->hasShownAutoPlayNextHint());
    player->tick(55.0);
    EXPECT_TRUE(view->hasShownAutoPlayNextHint());
    // The end is seen from four sides: one call to the host, a seek to 0, the paused state, and
    // the hint flag cleared so that a replay can announce the next episode again.
    player->reachEnd();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(player->seeks.last(), 0);
    EXPECT_FALSE(view->isPlaying());
    EXPECT_FALSE(view->hasShownAutoPlayNextHint());
}

// What the controls show when they come back is where the picture is; the coming episode is announced whether
// or not they are up.
TEST_F(VideoPlayerViewTest, TheControlsComeBackCurrentAndTheNextEpisodeHintNeedsNoControls) {
    view->episodes = {{{QStringLiteral("id"), 1}}, {{QStringLiteral("id"), 2}}};
    FakeMediaPlayer* player = play();
    player->setDuration(120);
    player->tick(2);
    // The controls are hidden before the tick to 27 s, so the display misses it. Pausing shows
    // them again and has to read the position afresh: 27 of 120 s, not the 2 s drawn last.
    view->viewTapped();
    ASSERT_FALSE(view->isControlsVisible());
    player->tick(27);
    view->pause();
    EXPECT_EQ(view->timeLabel()->text(), QStringLiteral("00:27 / 02:00"));
    EXPECT_DOUBLE_EQ(view->progressSlider()->value(), 27.0 / 120);

    view->play();
    view->viewTapped();
    ASSERT_FALSE(view->isControlsVisible());
    // 116 of 120 s leaves 4 s, inside the window of 5 s. The flag alone would not prove that
    // anything appeared, so the toast's text is read too.
    player->tick(116);
    EXPECT_TRUE(view->hasShownAutoPlayNextHint()) << "no hint while the controls were hidden";
    EXPECT_EQ(PageToast::currentText(view), Localization::text("autoPlayNextTitle")) << "the hint is not on screen";
}

// Off screen the player announces nothing and keeps the hint for when it shows again; and a window closing in the
// last seconds, whose page pauses its player as it goes (bringing back its controls, refreshed), gets no toast made
// inside it while it is torn down.
TEST_F(VideoPlayerViewTest, APlayerOffScreenKeepsTheNextEpisodeHint) {
    view->episodes = {{{QStringLiteral("id"), 1}}, {{QStringLiteral("id"), 2}}};
    FakeMediaPlayer* player = play();
    player->setDuration(60);
    player->tick(50);
    // Hiding the host takes the view off screen. At 56 of 60 s the hint is due but must be held
    // back with its flag still false, because a flag set here would suppress it at 57 s, after the
    // host is shown again.
    host.hide();
    player->tick(56);
    EXPECT_FALSE(view->hasShownAutoPlayNextHint());
    EXPECT_EQ(PageToast::currentText(view), QString());
    host.show();
    player->tick(57);
    EXPECT_TRUE(view->hasShownAutoPlayNextHint());

    // A page that pauses its player as it is hidden, before the base class handles the event. The
    // null check covers a hide that comes before a player has been assigned.
    struct PausingPage : ViewController {
        VideoPlayerView* player = nullptr;
        void hideEvent(QHideEvent* event) override {
            if (player)
                player->pause();
            ViewController::hideEvent(event);
        }
    };
    // Counts children added to the watched object. A toast has to be caught at the moment it is
    // made, since the view it would belong to is gone by the time the test can look. Returning
    // false lets each event through.
    struct ChildWatch : QObject {
        int added = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            added += event->type() == QEvent::ChildAdded ? 1 : 0;
            return false;
        }
    } watch;
    // Made on the heap so that the test can destroy it at a chosen moment. The watcher lives on
    // the stack outside it and is still readable afterwards.
    auto* window = new PhoneWindow;
    auto* page = new PausingPage;
    window->setRootViewController(page);
    window->show();
    auto* closing = new VideoPlayerView(page);
    closing->setFrame(QRectF(0, 0, 390, 260));
    closing->show();
    page->player = closing;
    closing->episodes = view->episodes;
    ASSERT_TRUE(closing->playVideo(QStringLiteral("https://cdn.example.com/b/720p/index.m3u8"), false, 0));
    FakeMediaPlayer* second = FakeMediaPlayer::last();
    second->setDuration(60);
    second->tick(50);
    // The controls must be hidden first: only then does the pause during teardown have to bring
    // them back and refresh them, which is the path on trial.
    closing->viewTapped();
    ASSERT_FALSE(closing->isControlsVisible());
    // Installed after the set-up so that children added while the player loads are not counted.
    closing->installEventFilter(&watch);
    second->setTime(56); // the controls' next refresh would announce the coming episode
    // Destroying the window hides the page, whose hideEvent pauses the player; the controls return
    // and refresh at 56 of 60 s, where the hint is due. From here on the page, its view and its
    // player must not be touched, only the watcher.
    delete window;
    EXPECT_EQ(watch.added, 0) << "a toast was made in a window being destroyed";
}

// 57 of 60 s is well inside the last 5 s, so the missing next episode is the only reason for
// silence.
TEST_F(VideoPlayerViewTest, NoNextEpisodeHintOnTheLastEpisode) {
    view->episodes = {{{QStringLiteral("id"), 1}}};
    FakeMediaPlayer* player = play();
    player->setDuration(60);
    player->tick(57);
    EXPECT_FALSE(view->hasShownAutoPlayNextHint());
}

// An offline source that fails is replayed through the loopback server twice; the third failure reaches the alert.
TEST_F(VideoPlayerViewTest, OfflineFailuresAreRepairedTwiceThenReported) {
    FakeMediaPlayer* player = play(offlineURL(), true);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // Each attempt fails at its own position, 21 s and then 22 s, so a replay that resumes
        // from the previous attempt's position is caught.
        player->setTime(20.0 + attempt);
        player->fail(MediaError{QStringLiteral("Media.Player Error"), 7, QStringLiteral("boom"), {}, {}});
        // The replacement arrives through the real loopback server, not on the manual clock, so
        // the wait runs in real time. A different pointer is the sign that the replay has begun.
        ASSERT_TRUE(waitFor([&] { return FakeMediaPlayer::last() != player; }, 5000)) << attempt;
        // The next failure has to hit the new player, as the old one no longer stands for the
        // current source.
        player = FakeMediaPlayer::last();
        EXPECT_EQ(view->offlineRecoveryAttempts(), attempt);
        EXPECT_TRUE(player->url().toString().endsWith(QStringLiteral("/m3u8/42_7_720p")));
        EXPECT_EQ(player->seeks.value(0), 20.0 + attempt);
    }
    player->fail(MediaError{QStringLiteral("Media.Player Error"), 7, QStringLiteral("boom"), {}, {}});
    // A single report after three failures shows that the two repaired ones stayed silent. It
    // carries the engine's raw text.
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_FALSE(reports[0].success);
    EXPECT_TRUE(reports[0].isOffline);
    EXPECT_EQ(reports[0].message, QStringLiteral("boom"));
    ASSERT_TRUE(waitFor([&] { return host.presentedViewController() != nullptr; }));
    auto* alert = qobject_cast<AlertController*>(host.presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->actions().size(), 1U) << "offline: only OK";
}

// The alert says what went wrong in the app's own words; GStreamer's text, with its source paths and element names,
// stays in the log and in the report to the playback manager.
TEST_F(VideoPlayerViewTest, TheFailureAlertShowsTheAppsMessageNotThePipelinesText) {
    struct Case {
        const char* name;
        MediaError error;
        const char* expected;
    };
    // The first error carries a network error underneath it, the second has none and another code.
    // Both raw texts are of the kind a viewer should not be shown.
    const Case cases[] = {
        {"a segment the server refused",
         MediaError{QStringLiteral("Media.Player Error"),
                    1,
                    QStringLiteral("../ext/soup/gstsouphttpsrc.c(1948): gst_soup_http_src_parse_status (): "
                                   "/GstPlayBin:playbin/GstURIDecodeBin:uridecodebin0/GstSoupHTTPSrc:source:\n"
                                   "Not Found (404), URL: https://cdn.example.com/a/720p/seg3.ts"),
                    {},
                    URLError{URLError::badServerResponse, QStringLiteral("Not Found (404)")}},
         "playbackConnectionFailed"},
        {"an HTML page served as the playlist",
         MediaError{QStringLiteral("Media.Player Error"),
                    2,
                    QStringLiteral("Your GStreamer installation is missing a plug-in."),
                    {},
                    std::nullopt},
         "playbackCannotPlay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives through the whole loop, so the reports of the previous case are
        // dropped before the count of one is checked.
        reports.clear();
        FakeMediaPlayer* player = play();
        // No online recovery handler is set in this test, so the failure cannot turn into a
        // recovery and goes straight to the alert.
        player->fail(c.error);
        ASSERT_TRUE(waitFor([&] { return host.presentedViewController() != nullptr; }));
        auto* alert = qobject_cast<AlertController*>(host.presentedViewController());
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->message(), Localization::text(c.expected));
        EXPECT_FALSE(alert->message().contains(QStringLiteral("GStreamer")));
        ASSERT_EQ(reports.size(), 1U);
        EXPECT_EQ(reports[0].message, c.error.description) << "the raw text goes to the manager's log and analytics";
        bool dismissed = false;
        // The alert must be gone before the next pass; otherwise the wait for a presented
        // controller would succeed at once with the old alert and compare the wrong message.
        host.dismiss(false, [&] { dismissed = true; });
        ASSERT_TRUE(waitFor([&] { return dismissed && host.presentedViewController() == nullptr; }));
    }
}

// A player may fail without saying why. The report still has to carry a text, so a fixed one takes
// the place of the description.
TEST_F(VideoPlayerViewTest, AFailureWithoutAnErrorReportsUnknownError) {
    FakeMediaPlayer* player = play();
    player->failWithoutError();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].message, QStringLiteral("Unknown error"));
}

// A stream that waits 45 s asks the manager once for a fresh address, from the position reached.
TEST_F(VideoPlayerViewTest, TheStallWatchdogAsksForOneOnlineRecovery) {
    QList<double> asked;
    view->setOnOnlineRecoveryNeeded([&](double position) { asked << position; });
    FakeMediaPlayer* player = play();
    player->setTime(33.3);
    player->setTimeControl(MediaPlayer::TimeControlStatus::waitingToPlayAtSpecifiedRate);
    flush();
    EXPECT_TRUE(view->isStallWatchdogArmed());
    EXPECT_TRUE(view->isSpeedMonitorRunning());
    // The second wait signal comes after 20 s and must not restart the countdown: 20,000 + 24,999
    // ms leaves the handler uncalled, and one more millisecond makes the 45,000 counted from the
    // first wait.
    clock.advance(20000);
    player->setTimeControl(MediaPlayer::TimeControlStatus::waitingToPlayAtSpecifiedRate);
    flush();
    clock.advance(24999);
    EXPECT_TRUE(asked.isEmpty());
    clock.advance(1);
    EXPECT_EQ(asked, QList<double>{33.3}) << "one watchdog, 45 s after the first wait";
    EXPECT_EQ(view->onlineRecoveryAttempts(), 1);

    player->stall();
    EXPECT_EQ(asked.size(), 1) << "a stall of a stream is left to the watchdog";

    // Real playback is what proves a recovery worked, so it clears the attempt count and stops
    // both the watchdog and the speed sampling. Without the reset, later stalls in a long episode
    // would find the attempts used up.
    player->setTimeControl(MediaPlayer::TimeControlStatus::playing);
    flush();
    EXPECT_EQ(view->onlineRecoveryAttempts(), 0) << "playback resets the counters";
    EXPECT_FALSE(view->isStallWatchdogArmed());
    EXPECT_FALSE(view->isSpeedMonitorRunning());
}

// A downloaded episode that waits (its loopback server starved) gets the same 45 s watchdog, repaired offline from
// the position reached.
TEST_F(VideoPlayerViewTest, TheStallWatchdogRepairsAnOfflineWaitToo) {
    FakeMediaPlayer* player = play(offlineURL(), true);
    player->setTime(12.5);
    player->setTimeControl(MediaPlayer::TimeControlStatus::waitingToPlayAtSpecifiedRate);
    flush();
    EXPECT_TRUE(view->isStallWatchdogArmed());
    EXPECT_TRUE(view->downloadSpeedIndicator()->isVisible());
    clock.advance(44999);
    EXPECT_EQ(view->offlineRecoveryAttempts(), 0);
    // The counter rises as soon as the watchdog fires, on the manual clock, but the new player
    // comes later and needs a wait in real time.
    clock.advance(1);
    EXPECT_EQ(view->offlineRecoveryAttempts(), 1);
    ASSERT_TRUE(waitFor([&] { return FakeMediaPlayer::last() != player; }, 5000));
    EXPECT_TRUE(FakeMediaPlayer::last()->url().toString().endsWith(QStringLiteral("/m3u8/42_7_720p")));
    EXPECT_EQ(FakeMediaPlayer::last()->seeks.value(0), 12.5);
}

// A replay that fails before its start seek has been applied resumes from where it was to start, not from the 0 its
// player still reports; once the seek is done, the position reached counts.
TEST_F(VideoPlayerViewTest, ARecoveryBeforeTheStartSeekResumesFromTheStartPosition) {
    QList<double> asked;
    view->setOnOnlineRecoveryNeeded([&](double position) { asked << position; });
    const MediaError gone{QStringLiteral("Media.Player Error"), 2, QStringLiteral("gone"), {}, {}};
    // Its seek is held: the item never gets to load.
    MediaPlayerFactory::setFactory([](const QUrl& url, QObject* parent) {
        auto* player = new FakeMediaPlayer(url, parent);
        // The flag has to be set inside the factory: playVideo orders the start seek before the
        // test ever gets hold of the player.
        player->holdSeeks = true;
        return player;
    });
    FakeMediaPlayer* held = play(QStringLiteral("https://cdn.example.com/a.m3u8"), false, 4.9);
    // The held player still reports 0 although it was asked to start at 4.9 s. Resuming from its
    // own position would throw the viewer back to the beginning.
    held->failMidway(gone);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], 4.9);

    // Applied: the player's own position from here on.
    FakeMediaPlayer::install();
    FakeMediaPlayer* applied = play(QStringLiteral("https://cdn.example.com/b.m3u8"), false, 4.9);
    // 5.6 s differs from the start at 4.9 s, so the answer shows which of the two the view used.
    // With the plain factory back, the seek goes through and the player's position is the right
    // one.
    applied->setTime(5.6);
    applied->failMidway(gone);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[1], 5.6);
}

TEST_F(VideoPlayerViewTest, OnlineRecoveryIsSkippedWithoutNetworkOrHandler) {
    FakeMediaPlayer* player = play();
    // A refusal for want of a handler uses up no attempt: the two calls after the handler is set
    // both succeed, and only the third meets the limit.
    EXPECT_FALSE(view->attemptOnlineRecovery(QStringLiteral("x"))) << "no handler";
    int asked = 0;
    view->setOnOnlineRecoveryNeeded([&](double) { ++asked; });
    EXPECT_TRUE(view->attemptOnlineRecovery(QStringLiteral("x")));
    EXPECT_TRUE(view->attemptOnlineRecovery(QStringLiteral("x")));
    EXPECT_FALSE(view->attemptOnlineRecovery(QStringLiteral("x"))) << "the limit is two";
    EXPECT_EQ(asked, 2);
    Q_UNUSED(player)
}

// The speed indicator: a bitrate when the log has one, else the byte count over the sampling interval.
TEST_F(VideoPlayerViewTest, TheSpeedIndicatorReadsTheAccessLog) {
    FakeMediaPlayer* player = play();
    auto* label = view->downloadSpeedIndicator()->speedLabel();
    view->updateDownloadSpeed();
    EXPECT_EQ(label->text(), QStringLiteral("-- KB/s")) << "no log: the no-data form";
    // The first number is a bitrate in bits per second: 2,400,000 / 8 = 300,000 bytes, shown as
    // 300 KB/s, so a kilobyte counts 1,000 bytes here.
    player->addAccessLogEvent({2'400'000, 0});
    EXPECT_EQ(label->text(), QStringLiteral("300 KB/s"));

    player->setTimeControl(MediaPlayer::TimeControlStatus::waitingToPlayAtSpecifiedRate);
    flush();
    // With a bitrate of 0 the speed comes from the growth of the byte count. One count alone gives
    // no difference, so it only serves as the base for the next sample.
    player->addAccessLogEvent({0, 1'000'000});
    EXPECT_EQ(label->text(), QStringLiteral("-- KB/s")) << "no bitrate and no earlier byte count";
    // The total rises from 1,000,000 to 2,000,000 bytes, and the sample 500 ms later divides the
    // difference by the interval, not the total.
    player->addAccessLogEvent({0, 2'000'000}, false);
    clock.advance(500);
    EXPECT_EQ(label->text(), QStringLiteral("2.0 MB/s")) << "1,000,000 bytes in 0.5 s = 16 Mbit/s";
}

TEST_F(VideoPlayerViewTest, ProgressIsSavedEveryTenSecondsOnlyForExistingEntries) {
    FakeMediaPlayer* player = play();
    player->setDuration(100);
    view->setProgressManagerVideoId(QStringLiteral("77"));
    LocalHistoryVideo entry;
    entry.id = QStringLiteral("77");
    // The entry has to be stored first, since saving progress updates an entry and does not create
    // one. The count of one afterwards shows it was changed in place: 10 of 100 s gives a progress
    // of 0.1.
    HistoryService::shared().saveHistory({entry}, false);
    player->tick(9.9);
    player->tick(10.0);
    auto history = HistoryService::shared().loadHistory();
    ASSERT_EQ(history.size(), 1);
    EXPECT_NEAR(history[0].watchTime, 10.0, 1e-9);
    EXPECT_NEAR(history[0].watchProgress, 0.1, 1e-9);

    // Dividing by an infinite duration says nothing about progress, and storing it would spoil the
    // entry. The position is still worth saving, so only the duration keeps its old value of 100.
    player->setDuration(inf);
    player->tick(20.0);
    history = HistoryService::shared().loadHistory();
    EXPECT_NEAR(history[0].watchTime, 20.0, 1e-9) << "an endless duration still saves the position";
    EXPECT_EQ(history[0].duration, 100) << "and keeps the stored duration";
}

// The height is kept at 20 below the view's height, and never under 30. In a view of 200 a request
// of 400 gives 180; in a view of 40 the cap would be 20, so the minimum wins and gives 30, as it
// does for a view of no height.
TEST_F(VideoPlayerViewTest, SubtitleHeightRequestsAreCapped) {
    const struct {
        qreal viewHeight;
        qreal request;
        qreal expected;
    } cases[] = {{200, 10, 30}, {200, 400, 180}, {40, 400, 30}, {0, 100, 30}};
    for (const auto& c : cases) {
        view->setFrame(QRectF(0, 0, 390, c.viewHeight));
        view->subtitleView()->onPreferredHeightNeeded(c.request);
        EXPECT_EQ(view->subtitleViewHeight(), c.expected) << c.viewHeight << " " << c.request;
    }
}

// A player view that has nothing new to show lays itself out no more: each layout asks the subtitle overlay for
// its height, and an answer that changed nothing must not order another layout (the GUI thread would never rest).
TEST_F(VideoPlayerViewTest, AnIdlePlayerViewStopsLayingItselfOut) {
    // Counts the layout passes and hands each one on to the real layout, so the view behaves as
    // usual while it is watched.
    class CountingPlayerView final : public VideoPlayerView {
    public:
        using VideoPlayerView::VideoPlayerView;
        int layouts = 0;

    protected:
        void layoutSubviews() override {
            ++layouts;
            VideoPlayerView::layoutSubviews();
        }
    };
    for (const bool withCue : {false, true}) {
        SCOPED_TRACE(withCue ? "a cue showing" : "no cue");
        auto* counted = new CountingPlayerView(&host);
        counted->setFrame(QRectF(0, 0, 390, 260));
        counted->show();
        if (withCue) {
            // The text is sent straight to the manager's subject, so no subtitle file is needed.
            // Two lines make the overlay ask for a height of its own.
            counted->subtitleManager().currentSubtitleText.send(QStringLiteral("A cue\nof two lines"));
        }
        test::spin(50);
        // The layouts of the first showing are legitimate, so the counter starts at zero only
        // after they have settled.
        counted->layouts = 0;
        test::spin(100);
        EXPECT_EQ(counted->layouts, 0) << "the view went on laying itself out with nothing changed";
        counted->setFrame(QRectF(0, 0, 390, 300));
        test::spin(50);
        // A resize needs at least one layout, and the overlay's new height may order another. The
        // upper bound allows for such a follow-up yet still catches a loop.
        EXPECT_GE(counted->layouts, 1) << "a new size was not laid out";
        EXPECT_LE(counted->layouts, 3);
        delete counted;
    }
}

// The cue is read above the controls while they show, and sits at the bottom once they have faded out; it never
// lies on the progress bar or the fullscreen button.
TEST_F(VideoPlayerViewTest, TheSubtitleSitsAboveTheControlsWhileTheyShow) {
    play();
    view->subtitleManager().currentSubtitleText.send(QStringLiteral("I waited at the station all night."));
    flush();
    Label* cue = view->subtitleView()->label();
    ASSERT_TRUE(waitFor([&] { return cue->isVisibleTo(view) && !cue->text().isEmpty(); }));
    // Both helpers convert to the view's coordinates, since the widgets may have different
    // parents, and they are lambdas so that each use measures the layout as it is now.
    const auto cueRect = [&] { return QRectF(cue->mapTo(view, QPoint(0, 0)), QSizeF(cue->size())); };
    const auto rectOf = [&](QWidget* w) { return QRectF(w->mapTo(view, QPoint(0, 0)), QSizeF(w->size())); };
    const QRectF bounds(0, 0, view->width(), view->height());

    // The cue has to clear the controls whether or not the fullscreen button takes up room above
    // them. A hidden button covers nothing, so it is compared only while shown.
    for (const bool hideFullscreenButton : {false, true}) {
        SCOPED_TRACE(hideFullscreenButton ? "without the fullscreen button" : "with the fullscreen button");
        view->fullscreenButton()->setHidden(hideFullscreenButton);
        view->showControls(false);
        // Forces the pending layout to run now; without it the rectangles below would still be
        // those from before the controls changed.
        view->layoutIfNeeded();
        ASSERT_TRUE(view->isControlsVisible());
        EXPECT_FALSE(cueRect().intersects(rectOf(view->controlsContainer())))
            << "cue " << cueRect().top() << "-" << cueRect().bottom() << ", controls from "
            << rectOf(view->controlsContainer()).top();
        if (!hideFullscreenButton) {
            EXPECT_FALSE(cueRect().intersects(rectOf(view->fullscreenButton())));
        }
        EXPECT_TRUE(bounds.contains(cueRect()));

        view->viewTapped(); // a tap on the picture hides them
        view->layoutIfNeeded();
        ASSERT_FALSE(view->isControlsVisible());
        // QRect::bottom() is the last row inside the rectangle, one less than top plus height,
        // hence the + 1. In a view 260 high the overlay ends at 240.
        EXPECT_EQ(view->subtitleView()->geometry().bottom() + 1, view->height() - 20) << "back at the bottom";
        EXPECT_TRUE(bounds.contains(cueRect()));
    }
    test::saveScreenshot(&host, QStringLiteral("embedded-player-subtitle-controls-hidden"));
    // The loop's last pass leaves the fullscreen button hidden, so both pictures show the player
    // without it.
    view->showControls(false);
    view->layoutIfNeeded();
    test::saveScreenshot(&host, QStringLiteral("embedded-player-subtitle-above-controls"));
}

// A cue longer than the picture is wide wraps onto as many lines as it needs, in every language's script, and is
// read whole: the overlay takes the label's fitting height instead of cutting it to one line with an ellipsis.
TEST_F(VideoPlayerViewTest, ALongCueWrapsAndIsShownWhole) {
    play();
    view->viewTapped(); // the controls out of the way: the whole height below the picture's middle is the cue's
    // The Japanese text has no spaces between its words, so wrapping must be able to break between
    // characters as well as at the blanks of the other two.
    const QStringList cues = {
        QStringLiteral("I waited at the station all night, and when the last train came in without you I finally "
                       "understood that you were never coming back."),
        QStringLiteral("Ich habe die ganze Nacht am Bahnhof gewartet, und als der letzte Zug ohne dich einfuhr, "
                       "verstand ich endlich, dass du nie zurückkommen würdest."),
        QStringLiteral("駅で一晩中待っていました。最終列車があなたを乗せずに到着したとき、あなたが二度と戻ってこない"
                       "ことをようやく理解しました。"),
    };
    Label* cue = view->subtitleView()->label();
    for (const QString& text : cues) {
        SCOPED_TRACE(text.toStdString());
        view->subtitleManager().currentSubtitleText.send(text);
        flush();
        // Two layouts are needed: the first makes the overlay work out the height it wants, and
        // the second, after the event loop has run, places it at that height. Measuring after the
        // first could still see the old height.
        view->layoutIfNeeded();
        test::spin(1);
        view->layoutIfNeeded();
        ASSERT_TRUE(cue->isVisibleTo(view));
        const qreal lineHeight = QFontMetricsF(cue->font()).lineSpacing();
        const qreal needed = cue->sizeThatFits(cue->width()).height();
        // Guards the test itself: a cue that fits on one line could never be cut, and the checks
        // after it would pass without proving anything.
        EXPECT_GE(needed, 2 * lineHeight) << "the cue fits on one line: the case shows nothing";
        // The half point allows for rounding, since a widget's height is a whole number and the
        // fitting height may have a fraction.
        EXPECT_GE(cue->height() + 0.5, needed) << "the cue is cut to " << cue->height() << " of " << needed;
        EXPECT_GE(view->subtitleViewHeight(), needed);
        const QRectF inView(cue->mapTo(view, QPoint(0, 0)), QSizeF(cue->size()));
        EXPECT_TRUE(QRectF(0, 0, view->width(), view->height()).contains(inView));
        EXPECT_FALSE(inView.intersects(view->fullscreenButton()->frame())) << "the cue runs under the button";
    }
    test::saveScreenshot(&host, QStringLiteral("embedded-player-long-cue"));
}

// An id is taken whole or not at all: 4a2 is not read as 4, a text of twenty digits is beyond 64
// bits and gives nothing instead of a wrapped number, and 4.5 is not rounded as QVariant's own
// conversion would do.
TEST_F(VideoPlayerViewTest, EpisodeIdsAreIntegersOrDecimalText) {
    EXPECT_EQ(VideoPlayerView::episodeId(42), 42);
    EXPECT_EQ(VideoPlayerView::episodeId(QStringLiteral("42")), 42);
    EXPECT_EQ(VideoPlayerView::episodeId(QStringLiteral("-7")), -7);
    EXPECT_EQ(VideoPlayerView::episodeId(QStringLiteral("4a2")), std::nullopt);
    EXPECT_EQ(VideoPlayerView::episodeId(QStringLiteral("99999999999999999999")), std::nullopt);
    EXPECT_EQ(VideoPlayerView::episodeId(4.5), std::nullopt);
    EXPECT_EQ(VideoPlayerView::episodeId(QVariant()), std::nullopt);
}

// Holding plays at 2× while held; an upward release locks it; a downward one on the next hold restores 1×.
TEST_F(VideoPlayerViewTest, LongPressFastPlaybackAndItsLock) {
    using Phase = VideoPlayerView::GesturePhase;
    FakeMediaPlayer* player = play();
    view->handleLongPress(Phase::began, {100, 100});
    EXPECT_EQ(player->rate(), 2.0F);
    // The release is measured from where the hold began: from 100 to 70 is exactly 30 points up
    // and restores 1×, while 69 below is 31 and locks. Downward the same distance applies, with
    // 131 as 31 points.
    view->handleLongPress(Phase::ended, {100, 70});
    EXPECT_EQ(player->rate(), 1.0F) << "exactly 30 points up does not lock";

    view->handleLongPress(Phase::began, {100, 100});
    clock.advance(1000);
    EXPECT_TRUE(view->fastForwardLockHintLabel()->isVisible());
    view->handleLongPress(Phase::ended, {100, 69});
    // The lock is kept by writing 2 into the normal rate, the one play() starts with. That is why
    // it survives a pause, and why unlocking has to write 1 back.
    EXPECT_EQ(view->normalPlaybackRate, 2.0F);
    view->pause();
    view->play();
    EXPECT_EQ(player->rate(), 2.0F) << "the lock survives pause and play";

    view->handleLongPress(Phase::began, {100, 100});
    EXPECT_EQ(player->rate(), 2.0F);
    view->handleLongPress(Phase::ended, {100, 131});
    EXPECT_EQ(view->normalPlaybackRate, 1.0F);
    EXPECT_EQ(player->rate(), 1.0F);

    // A different lock from the one on the speed: lockTapped locks the controls, and the hold must
    // then leave the rate alone.
    view->lockTapped();
    view->handleLongPress(Phase::began, {100, 100});
    EXPECT_EQ(player->rate(), 1.0F) << "locked controls ignore gestures";
}

TEST_F(VideoPlayerViewTest, PanSeeksSidewaysAndAdjustsBrightnessOrVolumeUpAndDown) {
    using Phase = VideoPlayerView::GesturePhase;
    FakeMediaPlayer* player = play();
    player->setDuration(60);
    // From 10 s a move of 100 points right lands on 40 s, so here each point is worth 0.3 s. The
    // other two run past the ends and are clamped: 20 − 45 gives 0, and 50 + 90 gives 60, the
    // duration.
    const struct {
        double at;
        qreal dx;
        double target;
    } seeks[] = {{10, 100, 40}, {20, -150, 0}, {50, 300, 60}};
    for (const auto& s : seeks) {
        player->setTime(s.at);
        // The velocity at the start settles what the whole pan does: {100, 60} seeks, while {90,
        // 60} further down, faster sideways than down but only 1.5 times, still counts as
        // vertical.
        view->handlePan(Phase::began, {200, 100}, {}, {100, 60});
        view->handlePan(Phase::changed, {200, 100}, {s.dx, 0}, {100, 0});
        view->handlePan(Phase::ended, {200, 100}, {s.dx, 0}, {});
        EXPECT_EQ(player->seeks.last(), s.target) << s.at << " " << s.dx;
    }
    const int seekCount = player->seeks.size();

    ScreenBrightness::shared().setBrightness(0.5);
    // Starting in the left half adjusts the brightness. Up is negative, and 65 of the 260 points
    // of height add a quarter: 0.5 becomes 0.75.
    view->handlePan(Phase::began, {50, 100}, {}, {90, 60});
    view->handlePan(Phase::changed, {50, 100}, {0, -65}, {});
    view->handlePan(Phase::ended, {50, 100}, {0, -65}, {});
    EXPECT_NEAR(ScreenBrightness::shared().brightness(), 0.75, 1e-9);

    AudioSession::shared().setOutputVolume(0.5F);
    // The same movement from the right half goes to the volume. That is stored as a float, so the
    // comparison is looser than the one for the brightness.
    view->handlePan(Phase::began, {300, 100}, {}, {0, 60});
    view->handlePan(Phase::changed, {300, 100}, {0, -65}, {});
    clock.advance(10);
    view->handlePan(Phase::ended, {300, 100}, {0, -65}, {});
    EXPECT_NEAR(AudioSession::shared().outputVolume(), 0.75, 1e-6);
    EXPECT_EQ(player->seeks.size(), seekCount) << "brightness and volume pans seek nothing";
}

TEST_F(VideoPlayerViewTest, ForegroundReturnTakesThePlayersRealState) {
    FakeMediaPlayer* player = play();
    // The rate is set on the player directly, behind the view's back, as when playback stops in
    // the background. On return the view must adopt the paused state, with its button and
    // controls, and not resume from its own idea of playing.
    player->setRate(0);
    flush();
    view->handleAppWillEnterForeground();
    flush();
    EXPECT_FALSE(view->isPlaying());
    EXPECT_FALSE(view->playPauseButton()->isSelected());
    EXPECT_TRUE(view->isControlsVisible());
}

} // namespace
